#pragma once

// InputSystem: the input subsystem (order 40). In the frame's input step
// it applies the pointer and key actions due in that step, in the order
// they were queued, updating the polled pointer and driving the event
// system and the collider messages after each action, so every pointer
// callback runs before update. Game code polls through engine::Input.
//
// Actions come from the test harness and the scripted player (below) or,
// later, from the window. A release at a position other than the
// pointer's moves the pointer there first. A press while held and a
// release while not held are ignored with a warning.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/subsystem.h"
#include "engine/input/collider_messages.h"
#include "engine/input/event_system.h"
#include "engine/input/key_code.h"
#include "engine/input/pointer_state.h"

namespace engine {

class InputSystem final : public Subsystem {
 public:
  /// Screen pixels of a world point (the main camera's conversion).
  using WorldToScreen = std::function<Vector2(Vector3)>;

  /// The running engine's input, or null when no engine runs.
  static InputSystem* current();

  /// The primary pointer as of this frame's input step.
  const PointerState& pointer() const { return pointer_; }
  /// Whether `key` went down in this frame.
  bool GetKeyDown(KeyCode key) const;
  EventSystem& eventSystem() { return events_; }

  // Injection: each action is applied at the next input step, in call
  // order; the gestures start at the next input step.
  /// Puts the pointer down at `screen` (pixels, origin bottom-left).
  void Press(Vector2 screen);
  /// Moves the pointer (held or not) to `screen`.
  void Move(Vector2 screen);
  /// Lifts the pointer at `screen`.
  void Release(Vector2 screen);
  /// Presses `key` for one frame.
  void PressKey(KeyCode key);
  /// Press and release at `screen`, both in the next input step.
  void Tap(Vector2 screen);
  /// Press at `screen`, release `frames` input steps later.
  void Hold(Vector2 screen, int frames);
  /// Press at `from`, then one move per input step along the straight line,
  /// reaching `to` `frames` steps after the press, and the release there in
  /// that same step (frames <= 0: everything in one step).
  void Drag(Vector2 from, Vector2 to, int frames);

  /// The conversion the *World actions use; unset, world x/y are pixels.
  void set_worldToScreen(WorldToScreen convert) { worldToScreen_ = std::move(convert); }
  Vector2 ToScreen(Vector3 world) const;
  void PressWorld(Vector3 world) { Press(ToScreen(world)); }
  void MoveWorld(Vector3 world) { Move(ToScreen(world)); }
  void ReleaseWorld(Vector3 world) { Release(ToScreen(world)); }
  void TapWorld(Vector3 world) { Tap(ToScreen(world)); }
  void DragWorld(Vector3 from, Vector3 to, int frames) { Drag(ToScreen(from), ToScreen(to), frames); }

  /// Frame step 4.
  void Input() override;

 private:
  enum class ActionKind { Press, Move, Release, Key };
  struct Action {
    ActionKind kind;
    Vector2 position;
    KeyCode key = KeyCode::Space;
    std::int64_t step;  // the input step that applies it
  };

  void Queue(ActionKind kind, Vector2 position, std::int64_t stepsAhead, KeyCode key = KeyCode::Space);
  std::vector<Action> TakeDue();
  void Apply(const Action& action);
  void ApplyMove(Vector2 screen);

  PointerState pointer_;
  std::vector<KeyCode> keysDown_;
  std::vector<Action> pending_;  // in queuing order
  std::int64_t step_ = 0;        // input steps run so far
  WorldToScreen worldToScreen_;
  EventSystem events_;
  ColliderMessages colliders_;
};

}  // namespace engine
