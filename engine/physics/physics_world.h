#pragma once

// PhysicsWorld: the 2D physics of the running engine (subsystem order 30).
// After the fixed updates of each 0.02 s step it
//   1. syncs transform-driven bodies and colliders into Box2D (kinematic and
//      static bodies, colliders without a body, dynamic bodies whose
//      transform was moved by code, sizes, offsets and switches),
//   2. steps Box2D (see physics_units.h for scale and sub-steps),
//   3. writes simulated bodies back to their transforms,
//   4. runs our trigger pass and delivers trigger exit, then enter,
//   5. delivers the collision enter and exit Box2D reported.
// Positions, sizes and speeds are in scene units throughout; only Box2D's
// side is in metres.
//
// A collider destroyed while it overlaps is the one exception to delivery
// after the step: its partners hear exit at once, during its destruction,
// so they are told which collider left while it can still be read. A
// collider switched off or deactivated is reported at the next step.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/subsystem.h"
#include "engine/physics/physics_raycaster_2d.h"

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class Rigidbody2D;
class WheelJoint2D;
class ColliderTree;
class TriggerPass;
class CollisionRecorder;

/// The nearest collider along a ray.
struct RaycastHit2D {
  Collider2D* collider = nullptr;  ///< what was hit; null when nothing was
  Vector2 point;                   ///< hit point in world space, scene units
  Vector2 normal;                  ///< surface normal at the hit point
  float distance = 0.0f;           ///< from the ray's origin, scene units
};

class PhysicsWorld : public Subsystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// The running engine's physics world, or null when no engine runs.
  static PhysicsWorld* running();

  void FixedStep(float dt) override;
  /// Offers the colliders to the event system as pointer targets, seen
  /// through the main camera.
  void Connect() override;

  /// Gravity in scene units per second squared; default (0, -981), the
  /// earth's at 100 units per metre.
  Vector2 gravity() const;
  void set_gravity(Vector2 unitsPerSecondSquared);

  /// The first collider (in the order they were switched on) that contains
  /// the world point, triggers included; null when none does.
  Collider2D* OverlapPoint(Vector2 worldPoint);
  /// Every collider that contains the world point, in that order.
  std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint);
  /// The nearest collider that a ray from `origin` along `direction`
  /// crosses within `distance` (scene units), triggers included. A ray that
  /// starts inside a shape does not hit that shape.
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kFarAway);
  /// Whether one collider contains the world point (false when it is off).
  bool ColliderContains(Collider2D& collider, Vector2 worldPoint);

  // Called by the components as they are switched on, off and destroyed.
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void Forget(Collider2D& collider);
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);
  void Add(WheelJoint2D& joint);
  void Remove(WheelJoint2D& joint);

  /// Longest ray, scene units.
  static constexpr float kFarAway = 1.0e6f;

 private:
  class Goodbyes;

  std::unique_ptr<PhysicsRaycaster2D> pointerRaycaster_;

  void SyncBodies();
  void SyncFixtures(Collider2D& collider);
  void UpdateMasses();
  void SyncJoints();
  void WriteBack();
  void Place(Collider2D& collider);
  void PlaceAll();
  void DestroyFixtures(Collider2D& collider);
  void DestroyOwnBody(Collider2D& collider);

  std::unique_ptr<Goodbyes> goodbyes_;
  std::unique_ptr<CollisionRecorder> collisions_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ColliderTree> tree_;
  std::unique_ptr<TriggerPass> triggers_;
  b2Body* ground_ = nullptr;  // what a joint without a connected body holds to
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<WheelJoint2D*> joints_;
  std::vector<float> key_;  // scratch for shape keys
  std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
