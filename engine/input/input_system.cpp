/*
 * Stamps pointer and key actions with a step number and applies them when that step runs. The
 * injection calls only append to pending_; Input() advances the step, clears the per-frame state,
 * takes the due actions and hands them to Apply, which updates the pointer before passing hits to
 * the event system and collider messages.
 */
#include "engine/input/input_system.h"

#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

static const SubsystemRegistration<InputSystem> kRegistration{40};

InputSystem* InputSystem::current() {
  return Engine::running() ? Engine::current().Get<InputSystem>() : nullptr;
}

bool InputSystem::GetKeyDown(KeyCode key) const {
  return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

void InputSystem::Queue(ActionKind kind, Vector2 position, std::int64_t stepsAhead, KeyCode key) {
  // step_ counts steps already begun, so the next is step_ + 1: with step_ at 7, stepsAhead 0
  // gives 8 and 3 gives 11.
  pending_.push_back({kind, position, key, step_ + 1 + stepsAhead});
}

void InputSystem::Press(Vector2 screen) { Queue(ActionKind::Press, screen, 0); }
void InputSystem::Move(Vector2 screen) { Queue(ActionKind::Move, screen, 0); }
void InputSystem::Release(Vector2 screen) { Queue(ActionKind::Release, screen, 0); }
void InputSystem::PressKey(KeyCode key) { Queue(ActionKind::Key, {}, 0, key); }

void InputSystem::Tap(Vector2 screen) {
  Press(screen);
  Release(screen);
}

void InputSystem::Hold(Vector2 screen, int frames) {
  Press(screen);
  // A negative count would stamp the release before its press; it would be sorted first and
  // ignored, leaving the pointer down.
  Queue(ActionKind::Release, screen, std::max(frames, 0));
}

void InputSystem::Drag(Vector2 from, Vector2 to, int frames) {
  Press(from);
  // With frames 4, the moves use t 0.25, 0.5, 0.75 and 1, one to four steps after the press. With
  // frames 0 or less the loop is skipped, so nothing divides by zero, and the release does the
  // move.
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    Queue(ActionKind::Move, Vector2::Lerp(from, to, t), i);
  }
  Queue(ActionKind::Release, to, std::max(frames, 0));
}

Vector2 InputSystem::ToScreen(Vector3 world) const {
  if (worldToScreen_) return worldToScreen_(world);
  // By default through the main camera, as a finger would see the world.
  if (const Camera* camera = Camera::main()) return camera->WorldToScreenPoint(world).xy();
  return world.xy();
}

std::vector<InputSystem::Action> InputSystem::TakeDue() {
  std::vector<Action> due;
  std::vector<Action> later;
  for (Action& a : pending_) (a.step <= step_ ? due : later).push_back(a);
  pending_ = std::move(later);
  // By step, and in queuing order within a step.
  std::stable_sort(due.begin(), due.end(), [](const Action& a, const Action& b) { return a.step < b.step; });
  return due;
}

void InputSystem::Input() {
  ++step_;
  pointer_.BeginFrame();
  keysDown_.clear();
  bool pointerActed = false;
  // The due actions are a separate vector, so a handler may queue more while this loop runs; those
  // wait for the next step.
  for (const Action& action : TakeDue()) {
    pointerActed = pointerActed || action.kind != ActionKind::Key;
    Apply(action);
  }
  if (!pointerActed) events_.PointerIdle(pointer_.position());
  // Skips the step of the press itself, so held messages start one step after it.
  if (pointer_.pressed() && !pointer_.wentDown()) colliders_.PointerHeld();
}

void InputSystem::Apply(const Action& action) {
  switch (action.kind) {
    case ActionKind::Key:
      keysDown_.push_back(action.key);
      return;
    case ActionKind::Press: {
      if (pointer_.pressed()) {
        LogWarning("Input: a press while the pointer is held was ignored");
        return;
      }
      pointer_.Press(action.position);
      const std::vector<RaycastResult> hits = events_.RaycastAll(action.position);
      events_.PointerPressed(action.position, hits);
      colliders_.PointerPressed(hits);
      return;
    }
    case ActionKind::Move:
      ApplyMove(action.position);
      return;
    case ActionKind::Release: {
      if (!pointer_.pressed()) {
        LogWarning("Input: a release while the pointer is up was ignored");
        return;
      }
      // The move comes while the pointer is still pressed, so it is raycast and the event system
      // sees the final position before the release.
      if (action.position != pointer_.position()) ApplyMove(action.position);
      pointer_.Release();
      const std::vector<RaycastResult> hits = events_.RaycastAll(action.position);
      events_.PointerReleased(action.position, hits);
      colliders_.PointerReleased(hits);
      return;
    }
  }
}

void InputSystem::ApplyMove(Vector2 screen) {
  pointer_.MoveTo(screen);
  // Without a press nothing hovers, so there is nothing to hit.
  const std::vector<RaycastResult> hits =
      pointer_.pressed() ? events_.RaycastAll(screen) : std::vector<RaycastResult>{};
  events_.PointerMoved(screen, hits);
}

}  // namespace engine
