#pragma once

// Rigidbody2D: puts an object under Box2D. Dynamic bodies are simulated
// and write their pose back to the transform after each fixed step;
// kinematic and static bodies follow their transform (a transform moved
// by code, tweens or parents is picked up before the step). Colliders on
// the object and below it move with the body.

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/enum_info.h"
#include "engine/reflect/type_registry.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

template <>
struct EnumInfo<RigidbodyType2D> {
  static constexpr std::array<EnumMember<RigidbodyType2D>, 3> members{{
      {RigidbodyType2D::Dynamic, "Dynamic"},
      {RigidbodyType2D::Kinematic, "Kinematic"},
      {RigidbodyType2D::Static, "Static"},
  }};
};

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  /// How Box2D treats the body; default Dynamic.
  RigidbodyType2D bodyType() const { return bodyType_; }
  void set_bodyType(RigidbodyType2D value) { bodyType_ = value; }
  /// Multiplier of the world's gravity; default 1.
  float gravityScale() const { return gravityScale_; }
  void set_gravityScale(float value) { gravityScale_ = value; }
  /// Mass in kilograms (dynamic bodies); default 1.
  float mass() const { return mass_; }
  void set_mass(float value) { mass_ = value; }
  /// Linear velocity, scene units per second; default (0, 0).
  Vector2 velocity() const;
  void set_velocity(Vector2 value);
  /// Angular velocity, degrees per second, counter-clockwise; default 0.
  float angularVelocity() const;
  void set_angularVelocity(float degreesPerSecond);

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<Rigidbody2D>& t);

  /// The Box2D body, once the physics world has made it (null before).
  b2Body* body() const { return body_; }

 private:
  friend class PhysicsWorld;

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1.0f;
  float mass_ = 1.0f;
  Vector2 velocity_;
  float angularVelocity_ = 0.0f;

  b2Body* body_ = nullptr;
  // World pose (metres, radians) the body and its transform last agreed on;
  // a transform that no longer matches it was moved by code.
  Vector2 syncedPosition_;
  float syncedAngle_ = 0.0f;
  bool massDirty_ = true;  // colliders changed: mass data to recompute
};

}  // namespace engine
