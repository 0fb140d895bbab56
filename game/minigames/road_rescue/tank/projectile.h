#pragma once

// Projectile: a tank shell. It flies along its right axis in the physics
// step and goes back to its tank's pool once it has left the view by its
// margin, or when it explodes on a balloon.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class CircleCollider2D;
}

namespace game {

class CameraUtils;
class TankManager;

class Projectile : public engine::Component, public engine::IFixedUpdate {
 public:
  float p_speed = 1000.0f;          ///< units per second
  float p_space = 200.0f;           ///< margin beyond the view
  engine::Ref<TankManager> p_tank;  ///< the pool it returns to

  /// Back to the pool at once.
  void Exlopsion();

  void Awake() override;
  void FixedUpdate() override;

  static void Reflect(engine::TypeBuilder<Projectile>& t);

 private:
  bool OutOfView();

  engine::Ref<CameraUtils> m_camUtils;
  engine::Ref<engine::CircleCollider2D> m_circle2D;
};

}  // namespace game
