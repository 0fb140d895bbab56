#pragma once

// What a component derives from to hear its object's 2D contacts. The
// physics world calls them after each fixed step, on the collider's
// object and, when different, on the object of the collider's rigid body,
// for every handler on those objects (switched-off components included)
// while the object is active and not being destroyed.

namespace engine {

class Collider2D;

/// Trigger contacts: pairs where at least one collider is a trigger.
class ITriggerHandler2D {
 public:
  virtual ~ITriggerHandler2D() = default;
  /// `other` started to overlap one of this object's colliders.
  virtual void OnTriggerEnter2D(Collider2D* other) = 0;
  /// `other` stopped overlapping (moved away, switched off, deactivated or
  /// being destroyed).
  virtual void OnTriggerExit2D(Collider2D* other) = 0;
};

/// Solid contacts that Box2D reports (at least one dynamic body).
class ICollisionHandler2D {
 public:
  virtual ~ICollisionHandler2D() = default;
  /// `other` started to touch one of this object's colliders.
  virtual void OnCollisionEnter2D(Collider2D* other) = 0;
  /// `other` stopped touching.
  virtual void OnCollisionExit2D(Collider2D* other) = 0;
};

}  // namespace engine
