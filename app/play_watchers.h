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
/// scene (or after four seconds, for a scene that never uncovers) and
/// `NNN-<scene>-win.png` at a minigame's win; NNN counts on across the
/// takers sharing `counter`.
class PictureTaker : public PlayWatcher {
 public:
  PictureTaker(engine::Engine& engine, std::filesystem::path folder, int& counter);
  bool AfterFrame() override;
  void Moment(std::string_view what) override;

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
