/*
 * Builds the engine's parts, runs them frame by frame and takes them down again. The constructor
 * sets g_current before creating the parts and the destructor clears it last, so code run by
 * either can reach Engine::current(). Step fixes the order in which the world, scene manager,
 * routines, scheduler and subsystems take their turns; the subsystems come from the factories held
 * by SubsystemFactories.
 */
#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/background_release.h"
#include "engine/core/log.h"
#include "engine/core/project_settings.h"
#include "engine/core/scene_manager.h"
#include "engine/core/static_state.h"
#include "engine/core/worker_thread.h"
#include "engine/core/world.h"
#include "engine/routines/routine_runner.h"
#include "engine/routines/scheduler.h"
#include "engine/scene_io/scene_file_read.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/data_folders.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

// The list is a function-local static, built on the first call, so a registration made during
// static initialisation finds it ready whichever source file initialises first.
std::vector<SubsystemFactory>& SubsystemFactories() {
  static std::vector<SubsystemFactory> factories;
  return factories;
}

Engine::Engine(EngineOptions options) : random_(options.seed) {
  if (g_current != nullptr) LogError("A second Engine was started while one runs");
  g_current = this;
  ResetRegisteredStatics();
  project_ = std::make_unique<ProjectSettings>(ProjectSettings::Load(options.contentDir / "project.json"));
  folders_ = std::make_unique<DataFolders>(options.contentDir, options.dataDir);
  writer_ = std::make_unique<BackgroundWriter>();
  releaser_ = BackgroundRelease::Start();
  fileReads_ = std::make_unique<WorkerThread>();
  preferences_ = std::make_unique<Preferences>(folders_->writable() / "preferences.json", *writer_);
  resources_ = std::make_unique<Resources>(*folders_);
  if (!project_->readAheadTemplates().empty())
    resources_->ReadTemplatesAhead(project_->readAheadTemplates(), ObjectAssetNames, *fileReads_);
  world_ = std::make_unique<World>();
  // The callback tests world_ because the destructor resets it while resources_ still exists.
  resources_->set_beforeUnload([this] {
    if (world_) world_->ReleaseDestroyedScene();
  });
  routines_ = std::make_unique<RoutineRunner>(clock_);
  scheduler_ = std::make_unique<Scheduler>(clock_);
  scenes_ = std::make_unique<SceneManager>(*this);
  // Sorts a copy, leaving the registered list as it was; the stable sort keeps factories of equal
  // order in registration sequence.
  auto factories = SubsystemFactories();
  std::stable_sort(factories.begin(), factories.end(),
                   [](const SubsystemFactory& a, const SubsystemFactory& b) { return a.order < b.order; });
  for (const auto& f : factories) {
    subsystems_.push_back(f.create());
    subsystemIndex_[f.type] = subsystems_.back().get();
  }
  // Connect waits until the whole set is created and indexed, so a subsystem can find another with
  // Get whatever their orders.
  for (auto& s : subsystems_) s->Connect();
}

Engine::~Engine() {
  // Objects go first, while the routines, scheduler and subsystems that their callbacks may use
  // still exist.
  world_->DestroyAll();
  scenes_.reset();     // a scene built ahead goes while the engine is whole
  fileReads_->Stop();  // no read outlives what asked for it
  scheduler_.reset();
  routines_.reset();
  subsystems_.clear();
  subsystemIndex_.clear();
  world_.reset();
  writer_->Flush();   // whatever the game saved on its way out is on disk
  releaser_->Stop();  // what outlives the engine is freed where it is dropped
  ResetRegisteredStatics();
  g_current = nullptr;
}

Engine& Engine::current() { return *g_current; }
bool Engine::running() { return g_current != nullptr; }

void Engine::Step(float dt) {
  clock_.BeginFrame(dt);
  world_->ReleaseDestroyedScene();
  resources_->ReleaseUnloadedAssets();
  scenes_->ApplyPendingLoad();
  world_->RunStarts();
  RunFixedSteps(dt);
  for (auto& s : subsystems_) s->Input();
  world_->RunUpdates();
  routines_->ResumeTimed();
  scheduler_->Pass();
  for (auto& s : subsystems_) s->Tweens(dt);
  for (auto& s : subsystems_) s->Animate(dt);
  world_->RunLateUpdates();
  for (auto& s : subsystems_) s->Render();
  routines_->ResumeEndOfFrame();
  world_->FlushDestroyed();
}

void Engine::UseIdleTime(std::chrono::steady_clock::time_point until) {
  inIdleTime_ = true;
  scenes_->PrepareInIdleTime(until);
  inIdleTime_ = false;
}

void Engine::StepFrames(int count, float dt) {
  for (int i = 0; i < count; ++i) Step(dt);
}

void Engine::RunFixedSteps(float dt) {
  fixedAccumulator_ += dt;
  const double step = clock_.fixedDeltaTime;
  // A little slack keeps float frame times from skipping a step.
  while (fixedAccumulator_ + 1e-7 >= step) {
    fixedAccumulator_ -= step;
    clock_.fixedTime += step;
    clock_.inFixedStep = true;
    world_->RunFixedUpdates();
    for (auto& s : subsystems_) s->FixedStep(static_cast<float>(step));
    clock_.inFixedStep = false;
  }
}

void Engine::NotifySceneLoaded() {
  for (auto& s : subsystems_) s->SceneLoaded();
}

}  // namespace engine
