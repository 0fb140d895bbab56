/*
 * Keeps a body's settings and velocities, and registers the component with the running physics
 * world while it is switched on. The velocity accessors read the Box2D body when body_ is set and
 * the stored fields otherwise, converting units on the way in and out.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/b2_body.h>

#include "engine/physics/box2d_conversions.h"
#include "engine/physics/physics_world.h"

namespace engine {
Rigidbody2D::~Rigidbody2D() = default;

Vector2 Rigidbody2D::velocity() const {
  return body_ != nullptr ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::set_velocity(Vector2 value) {
  // Stored even when a body exists, so the getter has a value to return whenever body_ is null.
  velocity_ = value;
  if (body_ != nullptr) body_->SetLinearVelocity(ToB2(value));
}

float Rigidbody2D::angularVelocity() const {
  return body_ != nullptr ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::set_angularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  // Box2D takes radians: 180 degrees per second goes in as about 3.14.
  if (body_ != nullptr) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::running()) w->Add(*this);
}
void Rigidbody2D::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::running()) w->Remove(*this);
}

void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
  t.Field("bodyType", &Rigidbody2D::bodyType_, "Dynamic, Kinematic or Static")
      .Field("gravityScale", &Rigidbody2D::gravityScale_, "multiplier of the world's gravity")
      .Field("mass", &Rigidbody2D::mass_, "kilograms")
      .Field("velocity", &Rigidbody2D::velocity_, "scene units per second")
      .Field("angularVelocity", &Rigidbody2D::angularVelocity_, "degrees per second, counter-clockwise");
}

PIMBLE_REGISTER_COMPONENT(Rigidbody2D);

}  // namespace engine
