#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {
/// Calls `visit` for each enabled group from the object up, until it
/// returns false or a group ignores its parents.
template <typename Visit>
void ForEachGroupAbove(const GameObject& object, Visit visit) {
  for (const Transform* t = object.transform(); t != nullptr; t = t->parent()) {
    for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!visit(*group) || group->ignoreParentGroups()) return;
    }
  }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
  float alpha = 1.0f;
  ForEachGroupAbove(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
  bool on = true;
  ForEachGroupAbove(object, [&](const CanvasGroup& g) { return on = g.interactable(); });
  return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
  bool on = true;
  ForEachGroupAbove(object, [&](const CanvasGroup& g) { return on = g.blocksRaycasts(); });
  return on;
}

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
  t.Field("alpha", &CanvasGroup::alpha_, "opacity of the subtree, 0..1; default 1")
      .Field("interactable", &CanvasGroup::interactable_, "controls below take input; default true")
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_, "graphics below can be hit; default true")
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_, "ignore groups above; default false");
}

PIMBLE_REGISTER_COMPONENT(CanvasGroup);

}  // namespace engine
