#pragma once

// CarDecorTexture: one texture set of the decoration scene, the part images,
// button icons and part positions of one (character, vehicle) pair.
// Edited in the scene data; CarParts is filled when the images load.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/field_traits.h"
#include "game/foundation/enum_collection.h"

namespace engine {
class Sprite;
class TextAsset;
}  // namespace engine

namespace game {

class CarDecorTexture {
 public:
  /// Image slots of p_CarPartName and CarParts.
  enum Slot : int {
    kWheel1 = 0,
    kWheel2 = 1,
    kUpper1 = 2,
    kUpper2 = 3,
    kUnder1 = 4,
    kUnder2 = 5,
    kBody1 = 6,
    kBody2 = 7,
  };

  CHARACTER_ENUM p_NamePimble = CHARACTER_ENUM::OLKA;
  CAR_TYPE p_NameCar = CAR_TYPE::POLICE_CAR;
  std::vector<std::string> p_CarPartName;                    ///< image asset name by slot; "" no image
  std::vector<std::shared_ptr<engine::TextAsset>> CarParts;  ///< loaded images by slot (null: none)
  std::vector<std::shared_ptr<engine::Sprite>> p_CarIcon;    ///< icons of the six buttons
  std::vector<engine::Vector3> p_ListPositionPartCar1;       ///< set 1: wheel group, upper, lower, body
  std::vector<engine::Vector3> p_ListPositionPartCar2;       ///< set 2: wheel group, upper, lower, body
  std::vector<engine::Vector3> p_ListPositionWheelPartCar;   ///< first, second and third wheel
  engine::Ref<engine::GameObject> p_CarSample;               ///< the vehicle shown before any choice
  std::shared_ptr<engine::TextAsset> p_AssetPimble;          ///< image bytes of the character picture
  engine::Vector3 p_Pimblepos{0.0f, -0.11f, 0.0f};           ///< local position of the character picture
  engine::Vector3 p_PimbleSc{0.0004f, 0.0005f, 0.0004f};     ///< local scale of the character picture

  /// The bundle folder of the set: "<CHARACTER>_<VEHICLE>".
  std::string BundleFolder() const;
  /// The loaded image of a slot; null outside CarParts or when none loaded.
  std::shared_ptr<engine::TextAsset> Part(int slot) const;

  static void Reflect(engine::StructBuilder<CarDecorTexture>& b);
};

}  // namespace game
