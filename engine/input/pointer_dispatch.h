#pragma once

// Finding and calling pointer handlers on objects. Only components that are
// enabled on an active object, and not being destroyed, take part; the
// components of a target are gathered as Refs before the first call, so a
// handler that adds, disables or destroys components cannot make the
// dispatch call a dead one.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {

/// Whether some live, enabled component of `object` implements H.
template <typename H>
bool HasHandler(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr) return true;
  }
  return false;
}

/// `from` or its nearest ancestor with a handler of kind H; null if none.
template <typename H>
GameObject* FindHandlerUp(GameObject* from) {
  for (GameObject* o = from; o != nullptr;) {
    if (HasHandler<H>(*o)) return o;
    Transform* parent = o->transform()->parent();
    o = parent != nullptr ? parent->gameObject() : nullptr;
  }
  return nullptr;
}

/// Calls `call(handler)` on every component of `target` implementing H, in
/// component order; returns whether any was called.
template <typename H, typename Call>
bool ExecuteHandlers(GameObject* target, Call&& call) {
  if (target == nullptr) return false;
  std::vector<Ref<Component>> handlers;
  for (const auto& c : target->components()) {
    if (dynamic_cast<H*>(c.get()) != nullptr) handlers.emplace_back(c.get());
  }
  bool any = false;
  for (const Ref<Component>& ref : handlers) {
    Component* c = ref.get();
    if (c == nullptr || !c->isActiveAndEnabled()) continue;
    call(*dynamic_cast<H*>(c));
    any = true;
  }
  return any;
}

}  // namespace engine
