#pragma once

// VehicleBoneMaker: turns the direct child bones of a vehicle skeleton's
// root into objects that drive their bones (override followers), so moving
// an object moves its part of the drawing. The bones its data lists become
// puzzle pieces: placed at a scattered start pose, given a touch box and
// handed to the puzzle controller. A bone without a definition stays a
// plain bone object; a definition naming any other bone is never used.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/field_traits.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/foundation/enum_collection.h"

namespace game {

class PartInfo;
class PuzzleController_Skeleton;

class VehicleBoneMaker : public engine::Component, public engine::IUpdate {
 public:
  static constexpr float kKeepRotation = -9999.0f;
  static constexpr engine::Vector3 kKeepScale{-1.0f, -1.0f, -1.0f};

  /// One piece definition.
  struct SubClass {
    std::string partBoneName;                      ///< the bone's name
    CAR_TYPE carType = CAR_TYPE::POLICE_CAR;       ///< the vehicle the piece belongs to
    PART_TYPE partType = PART_TYPE::WINDOW;        ///< the outline type it fits
    engine::Vector2 boxOffset;                     ///< touch box offset, local to the bone object
    engine::Vector2 boxSize{1.0f, 1.0f};           ///< touch box size, local to the bone object
    engine::Vector3 finalPosition;                 ///< final position (the outline's is used instead)
    engine::Vector3 initPostion;                   ///< world start position
    engine::Vector3 initLocalPosition;             ///< local start position
    engine::Vector3 finalScale{1.0f, 1.0f, 1.0f};  ///< assembled scale; the bone's own unless overridden
    engine::Vector3 initScale = kKeepScale;        ///< start scale; (-1, -1, -1) keeps the bone's
    float finalRotation = 0.0f;                    ///< assembled angle; always the bone's own pose
    float initRotation = kKeepRotation;            ///< start angle about z; -9999 keeps the bone's
    bool rotateOrigin = true;                      ///< turn back to finalRotation when snapping in
    bool overrideFinishScale = false;              ///< keep finalScale from the data

    static void Reflect(engine::StructBuilder<SubClass>& b);
  };

  engine::Ref<PuzzleController_Skeleton> controller;   ///< receives the pieces
  std::vector<engine::Ref<engine::GameObject>> bones;  ///< every bone object made, in order
  std::vector<SubClass> initData;                      ///< the piece definitions
  engine::Ref<engine::SkeletonAnimation> skeAnim;      ///< the vehicle skeleton, fetched at creation
  bool useLocalPostion = false;                        ///< place pieces by local start position
  bool debugBoneWorldPosition = false;                 ///< log every bone's world position once
  bool debugBoneLocalPosition = false;                 ///< log every bone's local position once
  bool debugBoxCollider = false;                       ///< log every bone's touch box once

  /// Makes the bone objects and the pieces.
  void SpawnBone();
  /// The first definition of that bone name, or null.
  SubClass* FindData(std::string_view name);

  // By the piece's part type (first definition of that type; the vehicle is
  // not compared); zeros and false when there is none.
  engine::Vector3 GetFinishPosition(const PartInfo& part) const;
  engine::Vector3 GetFinishScale(const PartInfo& part) const;
  float GetFinishRotation(const PartInfo& part) const;
  float GetInitRotation(const PartInfo& part) const;
  bool IsRotateOrigin(const PartInfo& part) const;

  /// The component of that type on the object, added first when missing.
  template <typename T>
  static T* AutoAddComponent(engine::GameObject& go) {
    if (T* existing = go.GetComponent<T>()) return existing;
    return go.AddComponent<T>();
  }

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<VehicleBoneMaker>& t);

 private:
  const SubClass* FindByType(const PartInfo& part) const;
  void MakePiece(engine::GameObject& bone, SubClass& data);
};

}  // namespace game
