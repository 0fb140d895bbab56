#pragma once

// Application settings that a scene may change: frame rate, vertical sync
// and screen sleep. Headless they are only recorded; the window mode
// applies them.

namespace engine {

struct ApplicationSettings {
  static constexpr int kNeverSleep = -1;

  int targetFrameRate = -1;  ///< frames per second; -1 the platform default
  int vSyncCount = 1;        ///< 0 off, 1 every vertical blank
  int sleepTimeout = 0;      ///< seconds before the screen dims; kNeverSleep
};

}  // namespace engine
