/*
 * Swaps scenes in two steps: a request starts reading the scene file at once, and ApplyPendingLoad
 * later destroys the old scene's objects and adds the new ones. At most one load waits at a time,
 * either a plain one (pending_ and pendingRead_) or a background one (background_ and
 * backgroundRead_), and a later accepted request replaces it. PrepareInIdleTime can build a plain
 * load's objects ahead into prepared_, which the swap then uses. Both kinds end in AddPrepared and
 * EndSwap, which announces the new scene.
 */
#include "engine/core/scene_manager.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/project_settings.h"
#include "engine/core/world.h"
#include "engine/scene_io/scene_builder.h"
#include "engine/scene_io/scene_file_read.h"
#include "engine/storage/data_folders.h"
#include "engine/storage/resources.h"

namespace engine {

namespace {
constexpr float kProgressPrepared = 0.9f;

std::filesystem::path SceneFile(Engine& engine, const std::string& name) {
  return engine.folders().readOnly() / "scenes" / (name + ".json");
}
}  // namespace

// Ends the operation for success and failure alike: progress reads 1 either way, so a caller has
// to look at the failed flag to tell them apart. The contents are released here.
void AsyncOperation::Finish(bool failed) {
  contents_.reset();
  failed_ = failed;
  done_ = true;
  progress_ = 1.0f;
}

// A pending load whose read was taken: whether its file read, and its
// scene's objects when the file was a scene.
struct SceneManager::Prepared {
  bool read = false;
  std::optional<BuiltScene> scene;
};

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() = default;

std::unique_ptr<SceneFileRead> SceneManager::StartRead(const std::string& name) {
  return std::make_unique<SceneFileRead>(SceneFile(engine_, name), engine_.resources().Prefetcher(),
                                         engine_.releaser(), engine_.fileReads());
}

void SceneManager::LoadScene(std::string_view name) {
  // Recorded before the scene list check, so it also names refused requests. A refused request
  // leaves an earlier waiting load untouched.
  lastRequest_ = std::string(name);
  if (!engine_.project().HasScene(name)) {
    LogError("Scene '{}' is not in the scene list and cannot be loaded", name);
    return;
  }
  SupersedeBackgroundLoad();
  DiscardPrepared();
  pending_ = std::string(name);
  pendingRead_ = StartRead(*pending_);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  lastRequest_ = std::string(name);
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = std::string(name);
  if (!engine_.project().HasScene(name)) {
    LogError("Scene '{}' is not in the scene list and cannot be loaded", name);
    op->Finish(true);
    return op;
  }
  SupersedeBackgroundLoad();
  DiscardPrepared();
  pending_.reset();
  pendingRead_.reset();
  background_ = op;
  backgroundRead_ = StartRead(op->sceneName_);
  return op;
}

bool SceneManager::loadPending() const {
  // A background load counts only once activation is allowed; until then it can sit fully read
  // without being due for a swap.
  return pending_.has_value() || (background_ && background_->allowSceneActivation);
}

void SceneManager::WaitForPendingRead() const {
  if (pendingRead_) pendingRead_->Wait();
  if (backgroundRead_) backgroundRead_->Wait();
}

void SceneManager::SupersedeBackgroundLoad() {
  if (!background_) return;
  LogInfo("The background load of scene '{}' gives way to a later load", background_->sceneName_);
  // The caller may still hold the operation, so it is finished as failed rather than left forever
  // unfinished.
  background_->Finish(true);
  background_.reset();
  backgroundRead_.reset();
}

bool SceneManager::HasSceneFile(const std::string& name) {
  std::error_code ec;
  // With the error code overload, a file system error reads as "does not exist" instead of
  // throwing.
  if (std::filesystem::exists(SceneFile(engine_, name), ec)) return true;
  LogWarning("Scene '{}' is listed but the content has no file for it", name);
  missing_ = name;
  return false;
}

bool SceneManager::PrepareBackgroundLoad(AsyncOperation& op) {
  if (!HasSceneFile(op.sceneName_)) {
    backgroundRead_.reset();
    op.Finish(true);
    return false;
  }
  auto contents =
      std::make_shared<SceneFileContents>(backgroundRead_ ? backgroundRead_->Take() : SceneFileContents{});
  backgroundRead_.reset();
  // A corrupt file is left to the swap, which reports it as LoadScene does.
  if (!contents->document)
    contents->document = std::make_shared<const nlohmann::json>(nlohmann::json::value_t::discarded);
  // Contents being set marks the operation as prepared: later ApplyPendingLoad calls skip this
  // step and only check whether activation is allowed.
  op.contents_ = std::move(contents);
  op.progress_ = kProgressPrepared;
  return true;
}

void SceneManager::ApplyPendingLoad() {
  if (pending_) {
    // The request is moved out before the swap runs callbacks, so a LoadScene call made from one
    // of them queues a new load that this one doesn't overwrite.
    const std::string name = std::move(*pending_);
    pending_.reset();
    const std::unique_ptr<SceneFileRead> read = std::move(pendingRead_);
    // Checked before BeginSwap, so a listed scene without a file leaves the current scene in
    // place.
    if (!HasSceneFile(name)) {
      DiscardPrepared();
      return;
    }
    std::unique_ptr<Prepared> prepared = std::move(prepared_);
    BeginSwap(name);
    // Runs only when idle time didn't get to it. Preparing takes the read's result, so work
    // already done must be reused, not repeated.
    if (!prepared) prepared = std::make_unique<Prepared>(Prepare(*read));
    if (prepared->read) {
      AddPrepared(*prepared);
    } else {
      LogError("Scene file '{}' not found", read->file().string());
    }
    EndSwap();
    return;
  }
  if (!background_) return;
  const std::shared_ptr<AsyncOperation> op = background_;
  if (!op->contents_ && !PrepareBackgroundLoad(*op)) {
    background_.reset();
    return;
  }
  if (!op->allowSceneActivation) return;
  background_.reset();
  // Finish drops the operation's own pointer to the contents, so this copy keeps them alive for
  // the build below.
  const std::shared_ptr<SceneFileContents> contents = op->contents_;
  // Done before the new scene's callbacks run, so they see it finished.
  op->Finish(false);
  BeginSwap(op->sceneName_);
  Prepared prepared = Prepare(std::move(*contents), op->sceneName_ + ".json");
  AddPrepared(prepared);
  EndSwap();
}

SceneManager::Prepared SceneManager::Prepare(SceneFileContents contents, const std::string& sourceName) {
  Prepared prepared;
  if (!contents.document) return prepared;
  prepared.read = true;
  // The assets read ahead are handed over before the build starts; AddPrepared or DiscardPrepared
  // later drops the read-ahead.
  engine_.resources().Adopt(std::move(contents.assets));
  prepared.scene = SceneBuilder::BuildApart(std::move(contents.document), sourceName);
  return prepared;
}

SceneManager::Prepared SceneManager::Prepare(SceneFileRead& read) {
  return Prepare(read.Take(), read.file().filename().string());
}

void SceneManager::AddPrepared(Prepared& prepared) {
  if (prepared.scene) SceneBuilder::AddToWorld(*prepared.scene);
  engine_.resources().DropReadAhead();
}

void SceneManager::PrepareInIdleTime(std::chrono::steady_clock::time_point until) {
  // Leaves when there is no plain load, when it is already prepared, or when its read isn't done
  // by the deadline. Background loads are not built here.
  if (!pending_ || prepared_ || !pendingRead_ || !pendingRead_->DoneBy(until)) return;
  prepared_ = std::make_unique<Prepared>(Prepare(*pendingRead_));
}

void SceneManager::DiscardPrepared() {
  if (!prepared_) return;
  // Its objects go without callbacks; they never joined the world.
  prepared_.reset();
  engine_.resources().DropReadAhead();
}

void SceneManager::BeginSwap(const std::string& name) {
  // The active name changes after the old objects are destroyed, so code reading it during that
  // step still gets the old scene's name.
  engine_.world().DestroySceneObjects();
  active_ = name;
}

void SceneManager::EndSwap() {
  // The count goes up before either notification, so listeners already see the new value; the
  // engine is told before the sceneLoaded subscribers.
  ++loadCount_;
  engine_.NotifySceneLoaded();
  sceneLoaded.Invoke(active_);
}

void LoadScene(std::string_view name) { Engine::current().scenes().LoadScene(name); }

}  // namespace engine
