#pragma once

// A running engine for one foundation test (the suite mixes plain tests,
// so this is a helper object rather than a gtest fixture). Its project
// lists the choice scenes and two plain ones, each an empty scene file.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "game/foundation/global_define.h"
#include "tests/support/engine_fixture.h"

class FoundationEngine {
 public:
  FoundationEngine() {
    std::string scenes = R"("A", "B")";
    for (auto scene : game::GlobalDefine::kChooseScenes) scenes += ", \"" + std::string(scene) + "\"";
    testing_support::WriteProject(content(),
                                  R"({"scenes": [)" + scenes + R"(], "sortingLayers": ["Default"]})");
    std::filesystem::create_directories(content() / "scenes");
    WriteScene("A", R"({"objects": []})");
    WriteScene("B", R"({"objects": []})");
    for (auto scene : game::GlobalDefine::kChooseScenes) WriteScene(std::string(scene), R"({"objects": []})");
    Restart();
  }

  /// A new engine on the same folders: statics reset, preferences kept.
  void Restart() {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{content(), data(), 1});
  }
  void Frame(float dt = 1.0f / 60.0f) { engine_->Step(dt); }
  void Frames(int n, float dt = 1.0f / 60.0f) { engine_->StepFrames(n, dt); }
  engine::Engine& engine() { return *engine_; }
  const std::string& ActiveScene() { return engine_->scenes().activeSceneName(); }
  const std::filesystem::path& content() const { return content_.path(); }
  const std::filesystem::path& data() const { return data_.path(); }

  void WriteScene(const std::string& name, const std::string& json) {
    std::ofstream(content() / "scenes" / (name + ".json")) << json;
  }
  /// Writes content/resources/<path> (path with its extension).
  void WriteResource(const std::string& path, const std::string& text) {
    const std::filesystem::path file = content() / "resources" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

 private:
  testing_support::TempFolder content_;
  testing_support::TempFolder data_;
  std::unique_ptr<engine::Engine> engine_;
};
