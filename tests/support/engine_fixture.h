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

/// A running engine on a content folder holding only a project with scenes
/// "A" and "B" (tests add files to content() as they need) and a fresh
/// writable folder. For suites that share a name across files and so
/// cannot each have a fixture class of their own, create one per test.
class TestEngine {
 public:
  TestEngine();
  ~TestEngine();
  TestEngine(const TestEngine&) = delete;
  TestEngine& operator=(const TestEngine&) = delete;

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

/// The same as a fixture base class.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine_ = std::make_unique<TestEngine>(); }
  void TearDown() override { engine_.reset(); }
  void Restart() { engine_->Restart(); }
  void Frame(float dt = 1.0f / 60.0f) { engine_->Frame(dt); }
  void Frames(int n, float dt = 1.0f / 60.0f) { engine_->Frames(n, dt); }
  engine::Engine& engine() { return engine_->engine(); }
  const std::filesystem::path& content() const { return engine_->content(); }
  const std::filesystem::path& data() const { return engine_->data(); }
  void WriteScene(const std::string& name, const std::string& json) { engine_->WriteScene(name, json); }

 private:
  std::unique_ptr<TestEngine> engine_;
};

}  // namespace testing_support
