#pragma once

// Shared by the HUD and effect tests: a project listing the game's scenes
// (each an empty scene file) and a small skeleton. Their content has no
// overlay template, so fades take the overlay's direct path and a scene
// change shows in the next frame.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "game/foundation/global_define.h"
#include "tests/support/engine_fixture.h"

namespace hud_test {

inline const std::vector<std::string>& GameScenes() {
  static const std::vector<std::string> scenes = [] {
    std::vector<std::string> s{"A", std::string(game::GlobalDefine::PIMBLECAR_SCENE_INTRO),
                               std::string(game::GlobalDefine::PIMBLECAR_SCENE_MENU),
                               std::string(game::GlobalDefine::PIMBLECAR_SCENE_PUZZLE),
                               std::string(game::GlobalDefine::PIMBLECAR_SCENE_SNAPSHOT)};
    for (auto scene : game::GlobalDefine::kMinigameScenes) s.emplace_back(scene);
    return s;
  }();
  return scenes;
}

/// Gives the test engine a project with the game's scenes and restarts it.
inline void UseGameScenes(testing_support::TestEngine& t) {
  std::string list;
  for (const auto& scene : GameScenes()) {
    list += (list.empty() ? "\"" : ", \"") + scene + "\"";
    t.WriteScene(scene, R"({"objects": []})");
  }
  testing_support::WriteProject(t.content(),
                                R"({"scenes": [)" + list + R"(], "sortingLayers": ["Default", "UI"]})");
  t.Restart();
}

inline const std::string& ActiveScene() { return engine::Engine::current().scenes().activeSceneName(); }

/// Writes content/resources/<path>.
inline void WriteResource(const testing_support::TestEngine& t, const std::string& path,
                          const std::string& text) {
  const std::filesystem::path file = t.content() / "resources" / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

/// A skeleton with "Draw" (0.5 s) and "Idle" (1 s).
inline std::shared_ptr<engine::SkeletonDataAsset> MarkAsset() {
  return engine::SkeletonDataAsset::FromText(R"({
    "skeleton": {"name": "mark"},
    "bones": [{"name": "root"}],
    "animations": {"Draw": {"duration": 0.5}, "Idle": {"duration": 1.0}, "Walk": {"duration": 1.0}}
  })",
                                             "mark.json");
}

/// A built skeleton on `go` playing `animation`.
inline engine::SkeletonAnimation* AddSkeleton(engine::GameObject* go, const std::string& animation,
                                              bool loop = false) {
  auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSkeletonDataAsset(MarkAsset());
  skeleton->loop = loop;
  skeleton->SetAnimationName(animation);
  skeleton->Initialize();
  return skeleton;
}

}  // namespace hud_test
