#pragma once

// ColliderTree: every registered collider's shapes in a Box2D dynamic tree
// (fat boxes, so a collider that barely moves costs no re-insertion), for
// the trigger pass and the point and ray queries.

#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>

#include <vector>

namespace engine {

class Collider2D;

class ColliderTree {
 public:
  /// Places the collider's shapes where its state says they are now.
  void Update(Collider2D& collider);
  /// Takes the collider out.
  void Remove(Collider2D& collider);
  /// Colliders whose boxes overlap `box`, each once, `exclude` left out.
  void Query(const b2AABB& box, const Collider2D* exclude, std::vector<Collider2D*>& out) const;
  /// Colliders whose boxes the segment from `from` to `to` crosses, each once.
  void QuerySegment(b2Vec2 from, b2Vec2 to, std::vector<Collider2D*>& out) const;

 private:
  b2DynamicTree tree_;
};

}  // namespace engine
