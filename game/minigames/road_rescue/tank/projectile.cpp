/*
 * Flies a pooled shell straight ahead in each physics step and gives it back to its tank once it
 * is out of view. The shell is reused and not destroyed: the tank sets its position and angle
 * before each flight, FixedUpdate only reads that angle, and Exlopsion ends the flight.
 */
#include "game/minigames/road_rescue/tank/projectile.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/camera.h"
#include "game/foundation/camera_utils.h"
#include "game/minigames/road_rescue/tank/tank_manager.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Projectile);

void Projectile::Reflect(engine::TypeBuilder<Projectile>& t) {
  t.Field("p_speed", &Projectile::p_speed, "units per second")
      .Field("p_space", &Projectile::p_space, "margin beyond the view")
      .Field("p_tank", &Projectile::p_tank, "the tank whose pool it returns to")
      .Method("Exlopsion", &Projectile::Exlopsion);
}

void Projectile::Awake() { m_circle2D = gameObject()->GetComponent<engine::CircleCollider2D>(); }

void Projectile::Exlopsion() {
  if (p_tank) p_tank->HideProjectile(*this);
}

// Looks up the camera's CameraUtils until it is found, then keeps it. Without one the answer is
// false and the shell flies on.
bool Projectile::OutOfView() {
  if (!m_camUtils) {
    engine::Camera* camera = engine::Camera::main();
    if (camera != nullptr) m_camUtils = camera->gameObject()->GetComponent<CameraUtils>();
  }
  if (!m_camUtils) return false;
  const float radius = m_circle2D ? m_circle2D->radius() : 0.0f;
  const engine::Vector3 at = transform()->position();
  // Measured from the world origin, half the view plus radius plus margin: width 1920, radius 20
  // and p_space 200 give a limit of 960 + 20 + 200 = 1180.
  return std::fabs(at.x) > m_camUtils->Width() / 2.0f + radius + p_space ||
         std::fabs(at.y) > m_camUtils->Height() / 2.0f + radius + p_space;
}

void Projectile::FixedUpdate() {
  // Degrees become radians for cos and sin. At speed 1000 and a step of 0.02 s the shell moves 20
  // units, straight up at 90 degrees.
  const float angle = transform()->rotationZ() * 3.14159265f / 180.0f;
  const float step = p_speed * engine::Time::fixedDeltaTime();
  transform()->set_position(transform()->position() +
                            engine::Vector3{std::cos(angle) * step, std::sin(angle) * step, 0.0f});
  if (OutOfView()) Exlopsion();
}

}  // namespace game
