#include "engine/render/scene_order.h"

namespace engine {
namespace {
void Collect(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.transform()->children()) Collect(*child->gameObject(), out);
}
}  // namespace

const std::vector<GameObject*>& ObjectsInSceneOrder() {
  struct Cache {
    std::uint64_t version = 0;
    std::vector<GameObject*> objects;
  };
  static Cache cache;
  const World& world = Engine::current().world();
  if (cache.version != world.hierarchyVersion()) {
    cache.objects.clear();
    for (GameObject* root : world.roots()) Collect(*root, cache.objects);
    cache.version = world.hierarchyVersion();
  }
  return cache.objects;
}

std::vector<GameObject*> ActiveObjectsInSceneOrder() {
  // An object is active in the hierarchy only below active parents, and a
  // destroy request marks the whole subtree, so filtering keeps the pruned
  // walk's result.
  std::vector<GameObject*> out;
  for (GameObject* object : ObjectsInSceneOrder()) {
    if (object->activeInHierarchy() && !object->pendingDestroy()) out.push_back(object);
  }
  return out;
}

}  // namespace engine
