#pragma once

// CircleCollider2D: a circle in the object's local space; under a
// non-uniform scale the larger axis sets the radius.

#include "engine/physics/collider_2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  /// Radius in local scene units; default 0.5.
  float radius() const { return radius_; }
  void set_radius(float value) { radius_ = value; }

  void AppendShapeKey(std::vector<float>& key) const override;
  void BuildShapes(const b2Mat22& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;

  static void Reflect(TypeBuilder<CircleCollider2D>& t);

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
