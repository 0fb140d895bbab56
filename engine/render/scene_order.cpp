#include "engine/render/scene_order.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {
void Collect(GameObject& object, std::vector<GameObject*>& out) {
  if (!object.activeInHierarchy() || object.pendingDestroy()) return;
  out.push_back(&object);
  for (Transform* child : object.transform()->children()) Collect(*child->gameObject(), out);
}
}  // namespace

std::vector<GameObject*> ActiveObjectsInSceneOrder() {
  std::vector<GameObject*> out;
  for (GameObject* root : Engine::current().world().roots()) Collect(*root, out);
  return out;
}

}  // namespace engine
