#include "engine/core/scene_manager.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/project_settings.h"
#include "engine/core/world.h"
#include "engine/scene_io/scene_builder.h"
#include "engine/storage/data_folders.h"

namespace engine {

void SceneManager::LoadScene(std::string_view name) {
  lastRequest_ = std::string(name);
  if (!engine_.project().HasScene(name)) {
    LogError("Scene '{}' is not in the scene list and cannot be loaded", name);
    return;
  }
  pending_ = std::string(name);
}

void SceneManager::ApplyPendingLoad() {
  if (!pending_) return;
  const std::string name = std::move(*pending_);
  pending_.reset();
  const auto file = engine_.folders().readOnly() / "scenes" / (name + ".json");
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    LogWarning("Scene '{}' is listed but the content has no file for it", name);
    missing_ = name;
    return;
  }
  engine_.world().DestroySceneObjects();
  active_ = name;
  SceneBuilder::LoadSceneFile(file);
  ++loadCount_;
  engine_.NotifySceneLoaded();
  sceneLoaded.Invoke(active_);
}

void LoadScene(std::string_view name) { Engine::current().scenes().LoadScene(name); }

}  // namespace engine
