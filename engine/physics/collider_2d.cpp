/*
 * Ties a collider's life to the running physics world, which does the real work; with no world
 * running, the hooks do nothing and a point test answers false.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/collider_state.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
// Constructor and destructor are defined here because unique_ptr needs the full ColliderState,
// which the header only declares.
Collider2D::Collider2D() : state_(std::make_unique<ColliderState>()) {}
Collider2D::~Collider2D() = default;

Rigidbody2D* Collider2D::attachedRigidbody() const { return state_->body.get(); }

bool Collider2D::OverlapPoint(Vector2 worldPoint) {
  PhysicsWorld* w = PhysicsWorld::running();
  return w != nullptr && w->ColliderContains(*this, worldPoint);
}

void Collider2D::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::running()) w->Add(*this);
}
void Collider2D::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::running()) w->Remove(*this);
}
void Collider2D::OnDestroy() {
  // Forget also settles the contacts still pending for this collider.
  if (PhysicsWorld* w = PhysicsWorld::running()) w->Forget(*this);
}

void Collider2D::Reflect(TypeBuilder<Collider2D>& t) {
  t.Field("isTrigger", &Collider2D::isTrigger_, "reports overlaps as triggers instead of colliding")
      .Field("offset", &Collider2D::offset_, "shape centre in local space, scene units");
}

}  // namespace engine
