#pragma once

// SceneManager: loads scenes by name in single mode. A request takes
// effect at the start of the next frame: the current scene's objects are
// destroyed (except those kept across loads), the new scene's file is read
// and its objects created, then sceneLoaded is raised.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

class Engine;

class SceneManager {
 public:
  explicit SceneManager(Engine& engine) : engine_(engine) {}

  /// Requests a load; an unknown name logs an error and changes nothing.
  /// A later request in the same frame replaces an earlier one. A scene the
  /// project lists but whose file the content lacks (a scene not built
  /// yet) logs a warning at load time, changes nothing and is remembered in
  /// missingScene().
  void LoadScene(std::string_view name);
  /// Frame step 1.
  void ApplyPendingLoad();
  bool loadPending() const { return pending_.has_value(); }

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
  Engine& engine_;
  std::optional<std::string> pending_;
  std::string active_;
  std::string missing_;
  std::string lastRequest_;
  int loadCount_ = 0;
};

/// Shorthand for the running engine's scene manager.
void LoadScene(std::string_view name);

}  // namespace engine
