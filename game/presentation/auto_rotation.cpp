/*
 * Adds speed times frame time to the local z angle: at -90, a frame of 0.1 seconds adds -9
 * degrees.
 */
#include "game/presentation/auto_rotation.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(AutoRotation);

void AutoRotation::Update() {
  if (!p_isAuto) return;
  engine::Vector3 euler = transform()->localEulerAngles();
  euler.z += p_Speed * engine::Time::deltaTime();
  transform()->set_localEulerAngles(euler);
}

}  // namespace game
