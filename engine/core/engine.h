#pragma once

// Engine: one running game. It owns the world, the scene manager, time,
// random numbers, routines, the scheduler, storage and every registered
// subsystem, and steps frames in a fixed order (see docs/architecture.md):
//
//   1 pending scene load      5 update               9 late update
//   2 start callbacks         6 routines, scheduler  10 render
//   3 fixed steps (0.02 s)    7 tweens               11 end-of-frame routines
//   4 input                   8 animation            12 deferred destruction
//
// Only one Engine exists at a time; creating one resets the game's statics.

#include <chrono>
#include <filesystem>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/subsystem.h"
#include "engine/core/time.h"

namespace engine {

class World;
class SceneManager;
class RoutineRunner;
class Scheduler;
class DataFolders;
class BackgroundRelease;
class BackgroundWriter;
class WorkerThread;
class Preferences;
class Resources;
class ProjectSettings;

struct EngineOptions {
  std::filesystem::path contentDir;  ///< read-only data: project, scenes, resources
  std::filesystem::path dataDir;     ///< writable data; empty: the per-user data folder
  std::uint32_t seed = 0;            ///< random seed
};

class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The running engine; components reach the platform through it.
  static Engine& current();
  static bool running();

  /// Advances one frame of `dt` seconds.
  void Step(float dt);
  /// Steps `count` frames of `dt` seconds.
  void StepFrames(int count, float dt = 1.0f / 60.0f);
  /// Work for the frame thread between two frames, where a paced loop
  /// would wait: builds ahead a requested scene once its file is read,
  /// waiting for the read until `until` at most (by default not at all). A
  /// loop calls it after each frame with the time the next one is due.
  void UseIdleTime(std::chrono::steady_clock::time_point until = {});
  /// Whether UseIdleTime is running: what it starts belongs to the coming
  /// frame.
  bool inIdleTime() const { return inIdleTime_; }

  World& world() { return *world_; }
  SceneManager& scenes() { return *scenes_; }
  RoutineRunner& routines() { return *routines_; }
  Scheduler& scheduler() { return *scheduler_; }
  DataFolders& folders() { return *folders_; }
  Preferences& preferences() { return *preferences_; }
  /// The thread that syncs saved files to disk; the engine's destruction
  /// waits for every write posted to it.
  BackgroundWriter& writer() { return *writer_; }
  Resources& resources() { return *resources_; }
  /// The thread that frees finished scene files; the engine's destruction
  /// runs every release posted to it.
  const std::shared_ptr<BackgroundRelease>& releaser() const { return releaser_; }
  /// The worker that reads scene and template files ahead of their use.
  WorkerThread& fileReads() { return *fileReads_; }
  const ProjectSettings& project() const { return *project_; }
  FrameClock& clock() { return clock_; }
  RandomSource& random() { return random_; }
  ApplicationSettings& application() { return application_; }

  /// The registered subsystem of type T, or null when none is linked in.
  template <typename T>
  T* Get() const {
    auto it = subsystemIndex_.find(typeid(T));
    return it == subsystemIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }

  /// Tells every subsystem that a scene has loaded (called by the scene
  /// manager).
  void NotifySceneLoaded();

 private:
  void RunFixedSteps(float dt);

  bool inIdleTime_ = false;
  FrameClock clock_;
  ApplicationSettings application_;
  RandomSource random_;
  std::unique_ptr<ProjectSettings> project_;
  std::unique_ptr<DataFolders> folders_;
  std::unique_ptr<BackgroundWriter> writer_;     // outlives every member that posts to it
  std::shared_ptr<BackgroundRelease> releaser_;  // shared with what may outlive the engine
  std::unique_ptr<WorkerThread> fileReads_;      // reads scene and template files ahead
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<World> world_;
  std::unique_ptr<RoutineRunner> routines_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  std::unordered_map<std::type_index, Subsystem*> subsystemIndex_;
  double fixedAccumulator_ = 0.0;
};

}  // namespace engine
