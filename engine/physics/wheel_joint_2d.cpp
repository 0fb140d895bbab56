/*
 * Enters the joint in the running physics world while the component is enabled, and binds its
 * fields to their scene-data names. It makes no Box2D joint itself; PhysicsWorld is a friend and
 * can reach joint_.
 */
#include "engine/physics/wheel_joint_2d.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
WheelJoint2D::~WheelJoint2D() = default;

void WheelJoint2D::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::running()) w->Add(*this);
}
// With no running world there is nothing to leave, so the call does nothing.
void WheelJoint2D::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::running()) w->Remove(*this);
}

// suspension and motor declare their own Reflect, so scene data gives them as nested objects:
// {"motorSpeed": -360} sets the speed and leaves maxMotorTorque at 10000.
void WheelJoint2D::Reflect(TypeBuilder<WheelJoint2D>& t) {
  t.Field("connectedBody", &WheelJoint2D::connectedBody, "the wheel's rigid body; null holds to the world")
      .Field("anchor", &WheelJoint2D::anchor, "joint point in local space, scene units")
      .Field("connectedAnchor", &WheelJoint2D::connectedAnchor, "joint point in the wheel's local space")
      .Field("autoConfigureConnectedAnchor", &WheelJoint2D::autoConfigureConnectedAnchor,
             "derive the connected anchor from the anchor")
      .Field("suspension", &WheelJoint2D::suspension,
             "spring frequency (Hz), damping ratio, axis angle (deg)")
      .Field("useMotor", &WheelJoint2D::useMotor, "the motor drives the wheel")
      .Field("motor", &WheelJoint2D::motor, "motor speed (deg/s) and maximum torque");
}

PIMBLE_REGISTER_COMPONENT(WheelJoint2D);

}  // namespace engine
