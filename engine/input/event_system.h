#pragma once

// EventSystem: routes the primary pointer to pointer handlers
// (pointer_events.h) on what lies under it. The input system drives it in
// the frame's input step, once per injected or real pointer action, so
// pointer callbacks run before update.
//
// Topmost pick. Every enabled raycaster registered here offers results
// under the pointer; the topmost is the one with, in this order:
//   1. the higher raycaster priority (UI overlays above world colliders),
//   2. the higher sorting-layer index (later in the draw order),
//   3. the higher sorting order,
//   4. the greater depth (nearer the viewer);
// remaining ties go to the earlier registered raycaster, then to the
// result that raycaster listed first.
//
// Routing (the pointer behaves as a touch: it exists only while held):
// - enter/exit: the hovered objects are the topmost hit and all its
//   ancestors. When they change, the objects left get exit, innermost
//   first, then the objects reached get enter, innermost first (moving
//   from a child onto its parent exits only the child). A press enters, a
//   release exits everything.
// - down goes to the nearest object up the hierarchy from the hit that
//   handles down; that object (or, when none handles down, the nearest one
//   that handles click) is the pressed object, `pointerPress`.
// - the drag target, `pointerDrag`, is the nearest object up from the hit
//   that handles drag (it may differ from the pressed object). Once the
//   pointer, still held, is at least kDragThreshold pixels from the press
//   position, it gets begin drag, then drag on every move, and end drag at
//   the release. When the drag target is not the pressed object, the drag
//   takes the press: the pressed object gets up at once and no click
//   (a drag on the menu wheel cancels its child button's click). A drag by
//   the pressed object itself leaves its click standing.
// - at the release: up to the pressed object wherever the pointer is; then
//   click when the nearest click handler under the pointer is the pressed
//   object; then end drag; then exit.
// Handlers run only on enabled components of active objects; objects are
// held through Refs, so a destroyed target is simply skipped.
//
// Switched off, the event system delivers nothing and forgets the press;
// at the next input step the hovered objects get exit. The switch is kept
// across scene loads. Collider messages (IMouseHandler) are not routed
// here and do not depend on the switch.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"

namespace engine {

class GameObject;

class EventSystem {
 public:
  /// Distance in pixels from the press position at which a drag begins.
  static constexpr float kDragThreshold = 10.0f;

  /// The running engine's event system, or null when no engine runs.
  static EventSystem* current();

  /// Whether pointer events are delivered (default on).
  bool enabled() const { return enabled_; }
  void set_enabled(bool value) { enabled_ = value; }

  /// Adds a raycaster (once; again after unregistering it goes last). A
  /// raycaster that is an engine object is dropped when it is destroyed;
  /// any other must unregister before it goes.
  void RegisterRaycaster(Raycaster* raycaster);
  void UnregisterRaycaster(Raycaster* raycaster);

  /// Every hit of every enabled raycaster at `screen` (pixels), topmost
  /// first, whether or not the event system is on.
  std::vector<RaycastResult> RaycastAll(Vector2 screen);

  /// Whether the held pointer is over an object some raycaster offers.
  bool IsPointerOverGameObject() const { return !hovered_.empty(); }

  // Driven by the input system, with the hits at the pointer position.
  void PointerPressed(Vector2 screen, const std::vector<RaycastResult>& hits);
  void PointerMoved(Vector2 screen, const std::vector<RaycastResult>& hits);
  void PointerReleased(Vector2 screen, const std::vector<RaycastResult>& hits);
  /// A frame without pointer actions: while held, what lies under the
  /// pointer may have changed.
  void PointerIdle(Vector2 screen);

 private:
  struct Registration {
    Raycaster* raycaster;
    Ref<Object> life;  // set for raycasters that are engine objects
    bool tracked;      // whether `life` tells when it died
  };

  bool Active();
  void UpdateHover(GameObject* top);
  void BeginDragIfFar();

  bool enabled_ = true;
  std::vector<Registration> raycasters_;
  std::vector<Ref<GameObject>> hovered_;  // innermost first
  bool pressed_ = false;
  PointerEventData data_;
};

}  // namespace engine
