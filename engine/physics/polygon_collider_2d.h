#pragma once

// PolygonCollider2D: a simple polygon (convex or not, either winding) in
// the object's local space. Box2D takes convex pieces of at most eight
// corners, so any other outline is cut into triangles.

#include "engine/physics/collider_2d.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  /// Corners in local scene units, in order; default a unit square.
  const std::vector<Vector2>& points() const { return points_; }
  void set_points(std::vector<Vector2> value) { points_ = std::move(value); }

  void AppendShapeKey(std::vector<float>& key) const override;
  void BuildShapes(const b2Mat22& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;

  static void Reflect(TypeBuilder<PolygonCollider2D>& t);

 private:
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
