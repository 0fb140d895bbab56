#pragma once

// Input: what game code polls each frame. Reads the running engine's input
// system as of this frame's input step; without an engine everything reads
// as up, zero and not pressed. Only button 0, the primary pointer (a mouse
// button or the first touch), exists.

#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace engine {

class Input {
 public:
  /// The button went down in this frame.
  static bool GetMouseButtonDown(int button);
  /// The button is held, including the frame it went down in.
  static bool GetMouseButton(int button);
  /// The button went up in this frame.
  static bool GetMouseButtonUp(int button);
  /// Pointer position in screen pixels, origin bottom-left, z 0; the last
  /// position stays after a release.
  static Vector3 mousePosition();
  /// 1 while the pointer is held, else 0.
  static int touchCount();
  /// The key went down in this frame.
  static bool GetKeyDown(KeyCode key);
};

}  // namespace engine
