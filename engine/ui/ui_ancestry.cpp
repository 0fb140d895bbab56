/*
 * Collects the canvases and canvas groups from an object up to its root, then answers questions
 * about them from those lists. Only the pointers are cached, per hierarchy version; enabled flags,
 * alphas and group settings are read anew on each query, so changing them needs no refresh.
 */
#include "engine/ui/ui_ancestry.h"

#include "engine/core/component_cast.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {
/// Calls `visit` for each enabled group from the nearest up, until it
/// returns false or a group ignores its parents.
template <typename Visit>
void ForEachEnabledGroup(const std::vector<CanvasGroup*>& groups, Visit visit) {
  for (const CanvasGroup* group : groups) {
    if (!group->enabled()) continue;
    // The group is visited before its ignoreParentGroups is checked, so it still counts itself; a
    // disabled group neither counts nor stops the walk.
    if (!visit(*group) || group->ignoreParentGroups()) return;
  }
}
}  // namespace

UiAncestry UiAncestry::Of(const GameObject& object) {
  UiAncestry out;
  // Starts at the object itself, which makes both lists nearest first.
  for (const Transform* t = object.transform(); t != nullptr; t = t->parent()) {
    for (const auto& owned : t->gameObject()->components()) {
      if (Canvas* canvas = ComponentCast<Canvas>(*owned)) {
        out.canvases.push_back(canvas);
      } else if (CanvasGroup* group = ComponentCast<CanvasGroup>(*owned)) {
        out.groups.push_back(group);
      }
    }
  }
  return out;
}

Canvas* UiAncestry::nearestEnabledCanvas() const {
  for (Canvas* c : canvases) {
    if (c->enabled()) return c;
  }
  return nullptr;
}

float UiAncestry::alpha() const {
  float alpha = 1.0f;
  ForEachEnabledGroup(groups, [&](const CanvasGroup& g) {
    // Groups of 0.5 and 0.8 combine to 0.4; with no enabled group the alpha stays 1.
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

bool UiAncestry::interactable() const {
  bool on = true;
  // The assigned value is also the return value, so the first group that says no ends the walk and
  // leaves the result false.
  ForEachEnabledGroup(groups, [&](const CanvasGroup& g) { return on = g.interactable(); });
  return on;
}

bool UiAncestry::blocksRaycasts() const {
  bool on = true;
  ForEachEnabledGroup(groups, [&](const CanvasGroup& g) { return on = g.blocksRaycasts(); });
  return on;
}

const UiAncestry& CachedUiAncestry::Get(const GameObject& object) {
  const std::uint64_t now = Engine::current().world().hierarchyVersion();
  if (version_ != now) {
    ancestry_ = UiAncestry::Of(object);
    version_ = now;
  }
  return ancestry_;
}

}  // namespace engine
