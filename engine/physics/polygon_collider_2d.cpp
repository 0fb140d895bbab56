/*
 * Turns a polygon collider's settings into a key of numbers and into Box2D shapes, leaving the
 * cutting and checking of pieces to shape_builder.
 */
#include "engine/physics/polygon_collider_2d.h"

#include "engine/physics/shape_builder.h"

namespace engine {

void PolygonCollider2D::AppendShapeKey(std::vector<float>& key) const {
  // Holds what BuildShapes reads from the collider itself, so an edit to the offset or a corner
  // changes the key.
  key.insert(key.end(), {2.0f, offset().x, offset().y, static_cast<float>(points_.size())});
  for (const Vector2& p : points_) key.insert(key.end(), {p.x, p.y});
}

void PolygonCollider2D::BuildShapes(const b2Mat22& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
  shape_builder::AddPolygon(frame, offset(), points_, out);
}

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) {
  t.Base<Collider2D>().Field("points", &PolygonCollider2D::points_, "corners in local scene units, in order");
}

PIMBLE_REGISTER_COMPONENT(PolygonCollider2D);

}  // namespace engine
