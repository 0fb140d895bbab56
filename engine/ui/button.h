#pragma once

// Button: a control that runs its click event when the event system
// delivers a click to its object. A button takes input while it is
// interactable, enabled, on an active object, and every canvas group above
// lets controls take input. It shows as pressed between a down and the
// next up (or until it is disabled).

#include "engine/core/component.h"
#include "engine/input/pointer_events.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/click_event.h"

namespace engine {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  /// Runs on each click; bound calls from scene data first.
  ClickEvent onClick;

  /// Whether the button takes clicks; default true.
  bool interactable() const { return interactable_; }
  void set_interactable(bool value);
  /// Interactable, enabled, active, and allowed by the canvas groups.
  bool IsInteractable() const;
  /// Held down by the pointer.
  bool isPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnDisable() override { pressed_ = false; }

  static void Reflect(TypeBuilder<Button>& t);

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
