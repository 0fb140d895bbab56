/*
 * Copies a fixed set of keys from a JSON object into optional text members; anything but an object
 * as the root leaves them all unset.
 */
#include "game/foundation/general_game_config.h"

#include <string_view>

namespace game {
namespace {
// A key that is present with a null value still fills the member, with the text "null", so a set
// member is not necessarily a usable path.
void Read(const nlohmann::json& object, std::string_view key, std::optional<std::string>& out) {
  auto it = object.find(key);
  if (it != object.end()) out = JsonText(*it);
}
}  // namespace

// Strings are unwrapped because dump would add quotes and escapes; the number 12 becomes "12".
std::string JsonText(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

CGeneralGameConfig::CGeneralGameConfig(const nlohmann::json& object) {
  if (!object.is_object()) return;
  Read(object, "PIMBLEAPP_RUNTIME_ASSET_CONFIG_PATH", PIMBLEAPP_RUNTIME_ASSET_CONFIG_PATH);
  Read(object, "SCREEN_TRANSITION_PREFAB_RESOURCE_PATH", SCREEN_TRANSITION_PREFAB_RESOURCE_PATH);
  Read(object, "PIMBLEAPP_SCENE_ASSET_CONFIG_PATH", PIMBLEAPP_SCENE_ASSET_CONFIG_PATH);
  // The key differs from the member name here, as it does for the font asset and voice mapping
  // entries, so renaming a member must not change its key.
  Read(object, "STORYBOARD_RUNTIME_ASSET_CONFIG_PATH", STB_RUNTIME_ASSET_CONFIG_PATH);
  Read(object, "SCREEN_TRANSITION_SHADERS_RESOURCE_PATH", SCREEN_TRANSITION_SHADERS_RESOURCE_PATH);
  Read(object, "LOCALIZATION_CONFIG_PATH", LOCALIZATION_CONFIG_PATH);
  Read(object, "LOCALIZATION_FONT_CONFIG_PATH", LOCALIZATION_FONT_CONFIG_PATH);
  Read(object, "FONT_ASSET_PATH", FONTS_ASSET_PATH);
  Read(object, "MAPPING_VOICE_CONFIG_PATH", FILE_MAPPING_VOICE_PATH);
  Read(object, "APP_ICON_RESOURCE_PATH", APP_ICON_RESOURCE_PATH);
}

}  // namespace game
