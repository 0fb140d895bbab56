/*
 * Turns Box2D's contacts between fixtures into events between colliders. Record counts the
 * contacts of a pair and queues an event when the count leaves or returns to zero; Deliver or
 * Forget later passes the queue to the handlers.
 */
#include "engine/physics/collision_recorder.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_delivery.h"

namespace engine {
namespace {
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
}  // namespace

void CollisionRecorder::BeginContact(b2Contact* contact) { Record(contact, +1); }
void CollisionRecorder::EndContact(b2Contact* contact) { Record(contact, -1); }

void CollisionRecorder::Record(b2Contact* contact, int change) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (a == nullptr || b == nullptr || a == b) return;
  // Ordering by id gives the pair (7, 3) the same key as (3, 7), whichever fixture Box2D names
  // first.
  if (b->instance_id() < a->instance_id()) std::swap(a, b);
  const Key key{a->instance_id(), b->instance_id()};
  int& count = touching_[key];
  count += change;
  // If two pieces touch and part again, the count runs 1, 2, 1, 0: one enter, one exit.
  if (change > 0 && count == 1) queue_.push_back({a, b, true, key});
  if (change < 0 && count == 0) queue_.push_back({a, b, false, key});
  if (count <= 0) touching_.erase(key);
}

void CollisionRecorder::Deliver() {
  std::vector<Event> events;
  // Handlers may cause new events; those land in the emptied queue and wait for the next delivery.
  events.swap(queue_);
  for (const Event& e : events) {
    DeliverContact(e.first, e.second, e.enter ? ContactKind::CollisionEnter : ContactKind::CollisionExit);
  }
}

void CollisionRecorder::Forget(Collider2D& collider) {
  const std::int64_t id = collider.instance_id();
  std::vector<Event> now;
  std::erase_if(queue_, [&](const Event& e) {
    const bool mine = e.key.first == id || e.key.second == id;
    if (mine) now.push_back(e);
    return mine;
  });
  std::erase_if(touching_,
                [&](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
  for (const Event& e : now) {
    DeliverContact(e.first, e.second, e.enter ? ContactKind::CollisionEnter : ContactKind::CollisionExit);
  }
}

}  // namespace engine
