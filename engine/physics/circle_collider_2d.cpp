/*
 * Supplies a circle's settings to the rebuild check and to the shape builder.
 */
#include "engine/physics/circle_collider_2d.h"

#include "engine/physics/shape_builder.h"

namespace engine {

void CircleCollider2D::AppendShapeKey(std::vector<float>& key) const {
  // The leading 1 marks a circle; a setting missing from this key could change without a rebuild.
  key.insert(key.end(), {1.0f, offset().x, offset().y, radius_});
}

void CircleCollider2D::BuildShapes(const b2Mat22& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
  shape_builder::AddCircle(frame, offset(), radius_, out);
}

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) {
  t.Base<Collider2D>().Field("radius", &CircleCollider2D::radius_, "radius in local scene units");
}

PIMBLE_REGISTER_COMPONENT(CircleCollider2D);

}  // namespace engine
