#pragma once

// The watchers `pimblecar play` can put on its scripted player: a window
// that shows the road as it is played, and a picture taker that writes a
// PNG of every scene once it is uncovered and of every minigame's win.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/scripted_player.h"
#include "engine/sdl/offscreen_picture.h"

namespace engine {
class Engine;
class SdlWindow;
}  // namespace engine

namespace app {

/// Shows each frame in a window at 60 frames a second; ends the play when
/// the window is closed.
class WindowWatcher : public PlayWatcher {
 public:
  explicit WindowWatcher(std::unique_ptr<engine::SdlWindow> window);
  ~WindowWatcher() override;
  bool AfterFrame() override;

 private:
  std::unique_ptr<engine::SdlWindow> window_;
};

/// Writes `<folder>/NNN-<scene>.png` at the first uncovered frame of each
/// scene (or after four seconds, or when the scene is left or the road
/// ends, for a scene that does not uncover by then) and
/// `NNN-<scene>-win.png` at a minigame's win; NNN counts on across the
/// takers sharing `counter`.
class PictureTaker : public PlayWatcher {
 public:
  PictureTaker(engine::Engine& engine, std::filesystem::path folder, int& counter);
  bool AfterFrame() override;
  void Moment(std::string_view what) override;
  /// A scene still covered when the road ends is pictured as it stands.
  void Finish() override;

 private:
  void Take(const std::string& label);

  engine::Engine& engine_;
  std::filesystem::path folder_;
  int& counter_;
  std::string scene_;
  int framesInScene_ = 0;
  bool taken_ = false;
  engine::OffscreenPicture picture_;
};

}  // namespace app
