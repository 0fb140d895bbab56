#pragma once

// CGeneralGameConfig: the general game configuration, a flat JSON object of
// resource paths. Each known key's value is kept as text; an absent key
// leaves its property empty.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace game {

class CGeneralGameConfig {
 public:
  CGeneralGameConfig() = default;
  /// Reads the known keys of a JSON object (matched case-sensitively).
  explicit CGeneralGameConfig(const nlohmann::json& object);

  std::optional<std::string> PIMBLEAPP_RUNTIME_ASSET_CONFIG_PATH;     ///< runtime asset configuration
  std::optional<std::string> SCREEN_TRANSITION_PREFAB_RESOURCE_PATH;  ///< transition overlay template
  std::optional<std::string> PIMBLEAPP_SCENE_ASSET_CONFIG_PATH;
  std::optional<std::string> STB_RUNTIME_ASSET_CONFIG_PATH;
  std::optional<std::string> SCREEN_TRANSITION_SHADERS_RESOURCE_PATH;
  std::optional<std::string> LOCALIZATION_CONFIG_PATH;
  std::optional<std::string> LOCALIZATION_FONT_CONFIG_PATH;
  std::optional<std::string> FONTS_ASSET_PATH;
  std::optional<std::string> FILE_MAPPING_VOICE_PATH;
  std::optional<std::string> APP_ICON_RESOURCE_PATH;
};

/// A JSON value as text: a string as it stands, anything else as written.
std::string JsonText(const nlohmann::json& value);

}  // namespace game
