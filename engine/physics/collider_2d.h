#pragma once

// Collider2D: the shape an object offers to contacts, triggers and pointer
// hits. A collider moves with the nearest enabled Rigidbody2D on its object
// or above it; without one it is static and follows its transform. Every
// setting may change at any time: the physics world picks the change up at
// its next sync (the next fixed step, or the next query).

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/type_registry.h"

class b2Shape;
struct b2Mat22;

namespace engine {

class Rigidbody2D;
struct ColliderState;

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  /// Reports overlaps as trigger contacts instead of colliding; default false.
  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool value) { isTrigger_ = value; }
  /// Shape centre in the object's local space, scene units; default (0, 0).
  Vector2 offset() const { return offset_; }
  void set_offset(Vector2 value) { offset_ = value; }

  /// The rigid body the collider moved with at the last sync; null when
  /// static.
  Rigidbody2D* attachedRigidbody() const;
  /// Whether a world point lies inside the shape as it is placed now.
  bool OverlapPoint(Vector2 worldPoint);

  /// Appends the shape's own settings, so a change is noticed.
  virtual void AppendShapeKey(std::vector<float>& key) const = 0;
  /// Builds the shape in the collider's frame (metres); `frame` maps local
  /// scene units to that frame (scale and any skew of the hierarchy).
  virtual void BuildShapes(const b2Mat22& frame, std::vector<std::unique_ptr<b2Shape>>& out) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Reflect(TypeBuilder<Collider2D>& t);

  /// Run-time Box2D state, kept by the physics world.
  ColliderState& state() { return *state_; }

 private:
  bool isTrigger_ = false;
  Vector2 offset_;
  std::unique_ptr<ColliderState> state_;
};

}  // namespace engine
