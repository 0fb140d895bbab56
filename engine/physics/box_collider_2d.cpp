/*
 * Supplies a box's settings to the rebuild check and to the shape builder.
 */
#include "engine/physics/box_collider_2d.h"

#include "engine/physics/shape_builder.h"

namespace engine {

void BoxCollider2D::AppendShapeKey(std::vector<float>& key) const {
  // The leading 0 keeps a box's key apart from a circle's, which starts with 1.
  key.insert(key.end(), {0.0f, offset().x, offset().y, size_.x, size_.y});
}

void BoxCollider2D::BuildShapes(const b2Mat22& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
  shape_builder::AddBox(frame, offset(), size_, out);
}

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) {
  t.Base<Collider2D>().Field("size", &BoxCollider2D::size_, "width and height in local scene units");
}

PIMBLE_REGISTER_COMPONENT(BoxCollider2D);

}  // namespace engine
