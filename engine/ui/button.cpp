/*
 * Tracks the pressed state from pointer events and fires the click event while the button may take
 * input.
 */
#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void Button::set_interactable(bool value) {
  interactable_ = value;
  // A button switched off while held would otherwise go on showing as pressed until the next up.
  if (!value) pressed_ = false;
}

bool Button::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableAt(*gameObject());
}

void Button::OnPointerDown(PointerEventData& /*e*/) { pressed_ = IsInteractable(); }

void Button::OnPointerUp(PointerEventData& /*e*/) { pressed_ = false; }

void Button::OnPointerClick(PointerEventData& /*e*/) {
  // Asked again here, since the button or a group above may have been switched off after the down.
  if (IsInteractable()) onClick.Invoke();
}

void Button::Reflect(TypeBuilder<Button>& t) {
  t.Field("interactable", &Button::interactable_, "takes clicks; default true")
      .Field("onClick", &Button::onClick, "calls run on a click: target, method, optional argument");
}

PIMBLE_REGISTER_COMPONENT(Button);

}  // namespace engine
