#pragma once

// CollisionRecorder: listens to Box2D's solid contacts during the step (and
// when fixtures go) and turns them into collision enter and exit per pair
// of colliders, however many pieces each is made of. Events are queued and
// delivered after the trigger pass, in the order Box2D reported them.

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Collider2D;

class CollisionRecorder : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  /// Delivers what was queued.
  void Deliver();
  /// A collider being destroyed: its queued events go out now, while it
  /// can still be named.
  void Forget(Collider2D& collider);

 private:
  using Key = std::pair<std::int64_t, std::int64_t>;
  struct Event {
    Ref<Collider2D> first;
    Ref<Collider2D> second;
    bool enter;
    Key key;
  };
  void Record(b2Contact* contact, int change);

  std::map<Key, int> touching_;  // contacts per pair
  std::vector<Event> queue_;
};

}  // namespace engine
