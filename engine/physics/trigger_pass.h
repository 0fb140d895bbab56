#pragma once

// TriggerPass: our own trigger contacts. Box2D makes no contacts between
// two bodies that are not dynamic, yet the game's triggers are mostly
// kinematic or static things moved by transforms, so overlaps are found
// here with Box2D's tree and shape tests. A pair counts when at least one
// collider is a trigger and at least one moves with a rigid body of any
// type; two colliders of the same body never pair. Each pass compares
// the overlapping pairs with the last pass: pairs gone get exit (in pair
// order), then new pairs get enter.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Collider2D;
class ColliderTree;

class TriggerPass {
 public:
  /// Finds the overlaps among `colliders` (all registered, already placed
  /// in `tree`) and delivers the changes.
  void Run(const std::vector<Collider2D*>& colliders, const ColliderTree& tree);
  /// A collider being destroyed: its partners hear exit at once, while it
  /// can still be named.
  void Forget(Collider2D& collider);

 private:
  using Key = std::pair<std::int64_t, std::int64_t>;  // instance ids, lower first
  struct Pair {
    Ref<Collider2D> first;
    Ref<Collider2D> second;
  };
  std::map<Key, Pair> pairs_;
  std::map<Key, Pair> scratch_;
  std::vector<Collider2D*> candidates_;
};

}  // namespace engine
