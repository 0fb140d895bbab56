#pragma once

// WheelJoint2D: holds a wheel (the connected body) on this object's body
// along a sprung suspension axis, with an optional motor that turns the
// wheel relative to this body. Needs a Rigidbody2D on the same object; a
// null connected body holds this body to the world instead.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

class b2Joint;

namespace engine {

class Rigidbody2D;

/// The wheel motor.
struct JointMotor2D {
  /// Target speed of the connected body relative to this one, degrees per
  /// second, counter-clockwise (negative turns a wheel clockwise, rolling
  /// it toward +x); default 0.
  float motorSpeed = 0.0f;
  /// Largest torque the motor applies, mass * units^2 / s^2; default 10000.
  float maxMotorTorque = 10000.0f;

  static void Reflect(StructBuilder<JointMotor2D>& s) {
    s.Field("motorSpeed", &JointMotor2D::motorSpeed).Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
  }
};

/// The suspension spring.
struct JointSuspension2D {
  /// Spring frequency in hertz; default 2.
  float frequency = 2.0f;
  /// Damping ratio, 0 (none) to 1 (critical); default 0.7.
  float dampingRatio = 0.7f;
  /// Axis angle in this body's local space, degrees; default 90 (vertical).
  float angle = 90.0f;

  static void Reflect(StructBuilder<JointSuspension2D>& s) {
    s.Field("frequency", &JointSuspension2D::frequency)
        .Field("dampingRatio", &JointSuspension2D::dampingRatio)
        .Field("angle", &JointSuspension2D::angle);
  }
};

class WheelJoint2D : public Component {
 public:
  ~WheelJoint2D() override;

  /// The wheel's body; null holds this body to the world.
  Ref<Rigidbody2D> connectedBody;
  /// Joint point in this object's local space, scene units; default (0, 0).
  Vector2 anchor;
  /// Joint point in the connected object's local space, scene units.
  Vector2 connectedAnchor;
  /// Derive connectedAnchor from anchor when the joint is made; default true.
  bool autoConfigureConnectedAnchor = true;
  /// Suspension spring and axis.
  JointSuspension2D suspension;
  /// Whether the motor drives the wheel; default false.
  bool useMotor = false;
  /// Motor speed and torque, applied at every fixed step.
  JointMotor2D motor;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<WheelJoint2D>& t);

  /// The Box2D joint, once made (null before and while a body is missing).
  b2Joint* joint() const { return joint_; }

 private:
  friend class PhysicsWorld;
  b2Joint* joint_ = nullptr;
};

}  // namespace engine
