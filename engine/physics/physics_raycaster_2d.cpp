/*
 * Converts a pointer position to a world point and reports a result for each collider the physics
 * world finds there.
 */
#include "engine/physics/physics_raycaster_2d.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"

namespace engine {

PhysicsRaycaster2D::PhysicsRaycaster2D(ScreenToWorld screenToWorld)
    : screenToWorld_(std::move(screenToWorld)) {}

void PhysicsRaycaster2D::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) {
  PhysicsWorld* physics = PhysicsWorld::running();
  // Calling an empty std::function would throw, so a missing conversion counts as no hit.
  if (!enabled_ || physics == nullptr || !screenToWorld_) return;
  const std::optional<Vector2> world = screenToWorld_(screenPosition);
  if (!world) return;
  for (Collider2D* c : physics->OverlapPointAll(*world)) {
    RaycastResult r;
    r.target = c->gameObject();
    const float z = c->transform()->position().z;
    // An object at z = -5 gets depth 5 and one at z = 2 gets -2, so the larger depth is nearer.
    r.depth = -z;
    r.worldPosition = {world->x, world->y, z};
    r.raycasterPriority = kWorldRaycasterPriority;
    results.push_back(r);
  }
}

}  // namespace engine
