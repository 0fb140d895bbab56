#pragma once

// Scene order: roots in scene order, each followed by its children
// depth-first. Drawing and camera lookup use it so that ties fall to
// whatever comes first in the scene. The walk is kept until the hierarchy
// changes (World::hierarchyVersion), so per-frame callers pay only for a
// look at each item's own active and enabled state.

#include <cstdint>
#include <vector>

#include "engine/core/component_cast.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

/// Active objects of the running engine in scene order.
std::vector<GameObject*> ActiveObjectsInSceneOrder();

/// Every object of the running engine in scene order, active or not, kept
/// until the hierarchy changes.
const std::vector<GameObject*>& ObjectsInSceneOrder();

/// Every component of type T in scene order (components in object order),
/// active or not, kept until the hierarchy changes. Callers filter by
/// isActiveAndEnabled. Valid until the next hierarchy change.
template <typename T>
const std::vector<T*>& ComponentsInSceneOrder() {
  struct Cache {
    std::uint64_t version = 0;
    std::vector<T*> items;
  };
  static Cache cache;
  const std::uint64_t now = Engine::current().world().hierarchyVersion();
  if (cache.version != now) {
    cache.items.clear();
    for (GameObject* object : ObjectsInSceneOrder()) {
      for (const auto& owned : object->components()) {
        if (T* t = ComponentCast<T>(*owned)) cache.items.push_back(t);
      }
    }
    cache.version = now;
  }
  return cache.items;
}

}  // namespace engine
