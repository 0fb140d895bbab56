/*
 * Names the bundle folder of a character and vehicle pair, gives checked access to the images
 * loaded for it, and registers the set's editable fields. The folder name is derived from the two
 * enum fields, so it follows them whenever they change.
 */
#include "game/decoration/car_decor_texture.h"

#include "engine/reflect/enum_info.h"
#include "engine/render/sprite.h"
#include "engine/storage/text_asset.h"

namespace game {

std::string CarDecorTexture::BundleFolder() const {
  // OLKA with POLICE_CAR gives "OLKA_POLICE_CAR"; renaming an enum member therefore also changes
  // the folder that is looked for.
  return std::string(engine::EnumName(p_NamePimble)) + "_" + std::string(engine::EnumName(p_NameCar));
}

std::shared_ptr<engine::TextAsset> CarDecorTexture::Part(int slot) const {
  // The negative test must come before the cast, which would turn -1 into a huge index. With 8
  // images loaded, slots 0 to 7 are accepted; before loading the vector is empty and every slot
  // gives null.
  if (slot < 0 || static_cast<std::size_t>(slot) >= CarParts.size()) return nullptr;
  return CarParts[static_cast<std::size_t>(slot)];
}

// CarParts is left out because it holds run-time data; p_CarPartName carries the matching asset
// names.
void CarDecorTexture::Reflect(engine::StructBuilder<CarDecorTexture>& b) {
  b.Field("p_NamePimble", &CarDecorTexture::p_NamePimble, "character of the pair")
      .Field("p_NameCar", &CarDecorTexture::p_NameCar, "vehicle of the pair")
      .Field("p_CarPartName", &CarDecorTexture::p_CarPartName, "image asset name by slot, empty for none")
      .Field("p_CarIcon", &CarDecorTexture::p_CarIcon, "icons of the six buttons, in button order")
      .Field("p_ListPositionPartCar1", &CarDecorTexture::p_ListPositionPartCar1,
             "set 1 world positions: wheel group, upper, lower, body")
      .Field("p_ListPositionPartCar2", &CarDecorTexture::p_ListPositionPartCar2,
             "set 2 world positions: wheel group, upper, lower, body")
      .Field("p_ListPositionWheelPartCar", &CarDecorTexture::p_ListPositionWheelPartCar,
             "world positions of the first, second and third wheel")
      .Field("p_CarSample", &CarDecorTexture::p_CarSample, "the vehicle shown before any choice")
      .Field("p_AssetPimble", &CarDecorTexture::p_AssetPimble, "image bytes of the character picture")
      .Field("p_Pimblepos", &CarDecorTexture::p_Pimblepos, "local position of the character picture")
      .Field("p_PimbleSc", &CarDecorTexture::p_PimbleSc, "local scale of the character picture");
}

}  // namespace game
