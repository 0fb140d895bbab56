#pragma once

// BoxCollider2D: an axis-aligned box in the object's local space.

#include "engine/physics/collider_2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  /// Width and height in local scene units; default (1, 1).
  Vector2 size() const { return size_; }
  void set_size(Vector2 value) { size_ = value; }

  void AppendShapeKey(std::vector<float>& key) const override;
  void BuildShapes(const b2Mat22& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;

  static void Reflect(TypeBuilder<BoxCollider2D>& t);

 private:
  Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
