#pragma once

// SceneManager: loads scenes by name in single mode. A request takes
// effect at the start of the next frame: the current scene's objects are
// destroyed (except those kept across loads), the new scene's objects are
// added and notified, then sceneLoaded is raised. The file is read on a
// worker from the request on; once it is read, idle time between frames
// builds the objects apart from the world (fields read, references
// resolved, no callbacks), so the load step has only the swap left. A
// scene not built ahead is built at the load step.
//
// LoadSceneAsync reads the scene at the next frame's load step but swaps
// only while its operation allows activation; held back, it waits at
// progress 0.9 with the current scene untouched, and the first load step
// after activation is allowed swaps exactly as LoadScene does:
//
//   auto op = engine::Engine::current().scenes().LoadSceneAsync("Intro");
//   op->allowSceneActivation = false;   // read, but keep the current scene
//   ...
//   op->allowSceneActivation = true;    // swaps at the next frame

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

class Engine;
class SceneFileRead;
struct SceneFileContents;

/// A scene load started by LoadSceneAsync. Never null: a request that
/// cannot load gives an operation that is already done and failed.
class AsyncOperation {
 public:
  /// 0 when asked for, 0.9 once the scene is read and waits for
  /// activation, 1 when the scene is in place (or the load failed).
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  /// Done without loading its scene: an unknown or missing scene, or a
  /// later load that took its place.
  bool failed() const { return failed_; }
  const std::string& sceneName() const { return sceneName_; }

  /// While false the read scene waits and the current one stays.
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  void Finish(bool failed);

  std::string sceneName_;
  std::shared_ptr<SceneFileContents> contents_;  // the read scene, once prepared
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  /// Requests a load; an unknown name logs an error and changes nothing.
  /// A later request in the same frame replaces an earlier one, and any
  /// request ends a background load that has not swapped yet (that
  /// operation finishes as failed). A scene the project lists but whose
  /// file the content lacks (a scene not built yet) logs a warning at load
  /// time, changes nothing and is remembered in missingScene().
  void LoadScene(std::string_view name);
  /// Starts a background load (see the top of this file). An unknown name
  /// logs an error, changes nothing and gives a done, failed operation.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  /// Frame step 1.
  void ApplyPendingLoad();
  /// Between frames: builds the pending scene apart from the world if its
  /// file is read by `until`, waiting for the read until then at most.
  void PrepareInIdleTime(std::chrono::steady_clock::time_point until);
  /// Whether the next load step swaps scenes (a held background load is
  /// not pending).
  bool loadPending() const;
  /// Blocks until the requested scene's file and assets are read, without
  /// taking them (the load step still does).
  void WaitForPendingRead() const;

  const std::string& activeSceneName() const { return active_; }
  /// Scene loads completed so far.
  int loadCount() const { return loadCount_; }
  /// The last scene a load was requested for (listed or not).
  const std::string& lastRequest() const { return lastRequest_; }
  /// The last listed scene whose file was missing when its load came due.
  const std::string& missingScene() const { return missing_; }

  /// Raised with the new scene's name once its objects exist.
  Event<const std::string&> sceneLoaded;

 private:
  /// Ends the background load waiting here, if any, as failed.
  void SupersedeBackgroundLoad();
  /// Reads the background load's scene; false (operation failed) when the
  /// content has no file for it.
  bool PrepareBackgroundLoad(AsyncOperation& op);
  /// Around building a scene: the old scene goes first, then the new one
  /// is counted and announced.
  void BeginSwap(const std::string& name);
  struct Prepared;
  /// Builds a read scene apart from the world, its assets loaded ahead
  /// handed to the cache first.
  Prepared Prepare(SceneFileContents contents, const std::string& sourceName);
  /// Takes what a read holds and prepares it under the file's name.
  Prepared Prepare(SceneFileRead& read);
  /// Adds a prepared scene to the world and forgets the files read for it.
  void AddPrepared(Prepared& prepared);
  /// Drops a scene built ahead for a load that was replaced.
  void DiscardPrepared();
  void EndSwap();
  bool HasSceneFile(const std::string& name);

  /// Starts reading the scene's file and its assets on a worker thread.
  std::unique_ptr<SceneFileRead> StartRead(const std::string& name);

  Engine& engine_;
  std::optional<std::string> pending_;
  std::unique_ptr<SceneFileRead> pendingRead_;  // the pending load's file, being read
  std::unique_ptr<Prepared> prepared_;          // the pending load, built ahead
  std::shared_ptr<AsyncOperation> background_;
  std::unique_ptr<SceneFileRead> backgroundRead_;  // the background load's file, being read
  std::string active_;
  std::string missing_;
  std::string lastRequest_;
  int loadCount_ = 0;
};

/// Shorthand for the running engine's scene manager.
void LoadScene(std::string_view name);

}  // namespace engine
