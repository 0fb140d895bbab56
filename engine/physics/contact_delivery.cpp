/*
 * Passes one contact to the components that listen for it. DeliverContact runs DeliverSide once
 * per collider, which gathers handlers from the collider's object and its body's object and then
 * calls them. Weak Refs are checked again before each call.
 */
#include "engine/physics/contact_delivery.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

bool Reachable(const GameObject* go) {
  return go != nullptr && go->activeInHierarchy() && !go->pendingDestroy();
}

void CollectHandlers(const GameObject* go, std::vector<Ref<Component>>& out) {
  if (!Reachable(go)) return;
  for (const auto& c : go->components()) {
    // A component with both interfaces is listed once; Call later picks the interface that fits
    // the kind.
    if (dynamic_cast<ITriggerHandler2D*>(c.get()) != nullptr ||
        dynamic_cast<ICollisionHandler2D*>(c.get()) != nullptr) {
      out.emplace_back(c.get());
    }
  }
}

void Call(Component& handler, Collider2D* other, ContactKind kind) {
  auto* trigger = dynamic_cast<ITriggerHandler2D*>(&handler);
  auto* collision = dynamic_cast<ICollisionHandler2D*>(&handler);
  switch (kind) {
    case ContactKind::TriggerEnter:
      if (trigger != nullptr) trigger->OnTriggerEnter2D(other);
      break;
    case ContactKind::TriggerExit:
      if (trigger != nullptr) trigger->OnTriggerExit2D(other);
      break;
    case ContactKind::CollisionEnter:
      if (collision != nullptr) collision->OnCollisionEnter2D(other);
      break;
    case ContactKind::CollisionExit:
      if (collision != nullptr) collision->OnCollisionExit2D(other);
      break;
  }
}

void DeliverSide(const Ref<Collider2D>& self, const Ref<Collider2D>& other, ContactKind kind) {
  if (!self || !other) return;
  std::vector<Ref<Component>> handlers;
  GameObject* own = self->gameObject();
  CollectHandlers(own, handlers);
  // When the body sits on the collider's own object, a second pass would call the same handlers
  // twice.
  if (Rigidbody2D* body = self->attachedRigidbody(); body != nullptr && body->gameObject() != own) {
    CollectHandlers(body->gameObject(), handlers);
  }
  for (const Ref<Component>& h : handlers) {
    // An earlier handler may have destroyed this one or the other collider, or deactivated the
    // object, so the state at gathering time is not enough.
    if (!h || !other || !Reachable(h->gameObject())) continue;
    Call(*h, other.get(), kind);
  }
}

}  // namespace

void DeliverContact(const Ref<Collider2D>& a, const Ref<Collider2D>& b, ContactKind kind) {
  DeliverSide(a, b, kind);
  DeliverSide(b, a, kind);
}

}  // namespace engine
