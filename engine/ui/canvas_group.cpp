/*
 * Answers what the canvas groups over an object add up to, by asking UiAncestry for the combined
 * alpha and switches, and describes the group's own fields for reflection.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_ancestry.h"

namespace engine {
float CanvasGroup::AlphaAt(const GameObject& object) { return UiAncestry::Of(object).alpha(); }

bool CanvasGroup::InteractableAt(const GameObject& object) { return UiAncestry::Of(object).interactable(); }

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
  return UiAncestry::Of(object).blocksRaycasts();
}

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
  // The defaults quoted in these texts repeat the member initialisers in the header, so a change
  // to one needs the same change in the other.
  t.Field("alpha", &CanvasGroup::alpha_, "opacity of the subtree, 0..1; default 1")
      .Field("interactable", &CanvasGroup::interactable_, "controls below take input; default true")
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_, "graphics below can be hit; default true")
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_, "ignore groups above; default false");
}

PIMBLE_REGISTER_COMPONENT(CanvasGroup);

}  // namespace engine
