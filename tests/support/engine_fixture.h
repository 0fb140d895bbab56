#pragma once

// A running engine for one test, on a content folder of the test's choice
// and a fresh writable folder that is removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"

namespace testing_support {

/// A fresh temporary folder, removed when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Writes a minimal content folder: project.json with the given scenes.
void WriteProject(const std::filesystem::path& content, const std::string& projectJson);

class EngineTest : public ::testing::Test {
 protected:
  /// Starts an engine on a content folder holding only a project with
  /// scenes "A" and "B" (tests add files to content() as they need).
  void SetUp() override;
  void TearDown() override;
  /// Restarts the engine on the same folders (statics reset, preferences
  /// read back from disk).
  void Restart();
  void Frame(float dt = 1.0f / 60.0f) { engine_->Step(dt); }
  void Frames(int n, float dt = 1.0f / 60.0f) { engine_->StepFrames(n, dt); }
  engine::Engine& engine() { return *engine_; }
  const std::filesystem::path& content() const { return content_.path(); }
  const std::filesystem::path& data() const { return data_.path(); }
  /// Writes content/scenes/<name>.json.
  void WriteScene(const std::string& name, const std::string& json);

 private:
  TempFolder content_;
  TempFolder data_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
