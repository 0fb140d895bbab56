#pragma once

// PointerState: the polled primary pointer of one frame. A press and a
// release may both fall in one frame; the pointer counts as held on the
// frame it went down, even when it also went up in that frame.

#include "engine/core/math.h"

namespace engine {

class PointerState {
 public:
  /// Forgets the previous frame's went-down and went-up.
  void BeginFrame() {
    wentDown_ = false;
    wentUp_ = false;
  }
  void Press(Vector2 screen) {
    position_ = screen;
    pressed_ = true;
    wentDown_ = true;
  }
  void MoveTo(Vector2 screen) { position_ = screen; }
  void Release() {
    pressed_ = false;
    wentUp_ = true;
  }

  /// Went down in this frame.
  bool wentDown() const { return wentDown_; }
  /// Went up in this frame.
  bool wentUp() const { return wentUp_; }
  /// Down at the end of the input step.
  bool pressed() const { return pressed_; }
  /// Down now, or went down in this frame.
  bool held() const { return pressed_ || wentDown_; }
  /// Screen position in pixels, origin bottom-left; kept after a release.
  Vector2 position() const { return position_; }
  /// 1 while held, else 0.
  int touchCount() const { return held() ? 1 : 0; }

 private:
  Vector2 position_;
  bool pressed_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
};

}  // namespace engine
