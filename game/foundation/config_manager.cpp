/*
 * Keeps one component alive that loads two JSON resources in sequence: the general configuration,
 * then the asset configuration at the path the first one names. Both are loaded at Awake, and the
 * getters load again whatever is still absent. Each loader checks the JSON shape before replacing
 * the held value, so a failed load changes nothing.
 */
#include "game/foundation/config_manager.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "engine/reflect/type_registry.h"
#include "engine/storage/resources.h"

namespace game {
namespace {

engine::Static<CConfigManager*> g_instance{nullptr};

/// The JSON of a text resource; discarded when missing or not JSON.
nlohmann::json LoadJson(std::string_view path) {
  const std::optional<std::string> text = engine::Engine::current().resources().LoadText(path);
  if (!text) return nlohmann::json(nlohmann::json::value_t::discarded);
  // The false argument turns off exceptions, so bad text comes back as a discarded value that the
  // shape checks of the callers reject.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) engine::LogWarning("Configuration '{}' is not valid JSON", path);
  return doc;
}

}  // namespace

PIMBLE_REGISTER_COMPONENT(CConfigManager);

CConfigManager* CConfigManager::Instance() {
  if (g_instance.get() == nullptr)
    engine::GameObject::Create("ConfigManager")->AddComponent<CConfigManager>();
  // Relies on Awake having set the instance while the component was added.
  return g_instance;
}

void CConfigManager::Awake() {
  if (g_instance.get() != nullptr) {
    // A second holder removes its own object and returns before loading anything.
    engine::Destroy(gameObject());
    return;
  }
  gameObject()->DontDestroyOnLoad();
  g_instance = this;
  LoadGeneralGameConfig();
  LoadRuntimeAssetConfig();
}

void CConfigManager::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the real holder.
  if (g_instance.get() == this) g_instance = nullptr;
}

const CGeneralGameConfig* CConfigManager::GeneralGameConfig() {
  if (!m_GeneralGameConfig) LoadGeneralGameConfig();
  // Points into this component; a successful reload replaces the object behind it.
  return m_GeneralGameConfig ? &*m_GeneralGameConfig : nullptr;
}

const CPimbleAppRuntimeAssetConfig* CConfigManager::PimbleAppRuntimeAssetConfig() {
  if (!m_PimbleAppRuntimeAssetConfig) {
    // The asset path comes from the general configuration, so that one has to be held first.
    if (!m_GeneralGameConfig) LoadGeneralGameConfig();
    LoadRuntimeAssetConfig();
  }
  return m_PimbleAppRuntimeAssetConfig ? &*m_PimbleAppRuntimeAssetConfig : nullptr;
}

void CConfigManager::LoadConfig() {
  LoadGeneralGameConfig();
  LoadRuntimeAssetConfig();
}

void CConfigManager::LoadGeneralGameConfig() {
  const nlohmann::json doc = LoadJson(GENERAL_GAME_CONFIG_PATH);
  if (!doc.is_object()) return;
  m_GeneralGameConfig.emplace(doc);
}

void CConfigManager::LoadRuntimeAssetConfig() {
  if (!m_GeneralGameConfig || !m_GeneralGameConfig->PIMBLEAPP_RUNTIME_ASSET_CONFIG_PATH) return;
  const nlohmann::json doc = LoadJson(*m_GeneralGameConfig->PIMBLEAPP_RUNTIME_ASSET_CONFIG_PATH);
  if (!doc.is_array()) return;
  m_PimbleAppRuntimeAssetConfig.emplace(doc);
}

}  // namespace game
