#pragma once

// CConfigManager: holds the general game configuration and the runtime asset
// configuration it names for the whole run. Created on first use as
// "ConfigManager" and kept across loads. A load that fails (missing text,
// text that is not JSON of the expected shape) holds nothing and is tried
// again at the next request.

#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "game/foundation/general_game_config.h"
#include "game/foundation/pimble_app_runtime_asset_config.h"

namespace game {

class CConfigManager : public engine::Component {
 public:
  static constexpr std::string_view GENERAL_GAME_CONFIG_PATH = "Config/General_Game_Config";

  /// The configuration holder; creates it on first use.
  static CConfigManager* Instance();

  /// The general configuration, loading it when not held yet; null when it
  /// cannot be loaded.
  const CGeneralGameConfig* GeneralGameConfig();
  /// The runtime asset configuration, loading it when not held yet; null
  /// when it cannot be loaded.
  const CPimbleAppRuntimeAssetConfig* PimbleAppRuntimeAssetConfig();
  /// Loads both again; a load that succeeds replaces what is held, one that
  /// fails leaves it.
  void LoadConfig();

  void Awake() override;
  void OnDestroy() override;

 private:
  void LoadGeneralGameConfig();
  void LoadRuntimeAssetConfig();

  std::optional<CGeneralGameConfig> m_GeneralGameConfig;
  std::optional<CPimbleAppRuntimeAssetConfig> m_PimbleAppRuntimeAssetConfig;
};

}  // namespace game
