#pragma once

// Game time of the running engine. The game never scales time, so game
// seconds and real seconds agree.

#include <cstdint>

namespace engine {

/// The clock an Engine advances each frame.
struct FrameClock {
  double time = 0.0;               ///< seconds since the engine started
  float deltaTime = 0.0f;          ///< seconds of the current frame
  float fixedDeltaTime = 0.02f;    ///< seconds of one fixed step
  float smoothDeltaTime = 0.0f;    ///< delta time smoothed over recent frames
  std::int64_t frameCount = 0;     ///< frames stepped so far
  bool inFixedStep = false;        ///< inside the fixed-step phase
  double fixedTime = 0.0;          ///< time at the current fixed step

  void BeginFrame(float dt);
};

/// Read access for components.
struct Time {
  static double time();
  /// The frame's delta, or the fixed delta inside fixed updates.
  static float deltaTime();
  static float fixedDeltaTime();
  static float smoothDeltaTime();
  static std::int64_t frameCount();
};

}  // namespace engine
