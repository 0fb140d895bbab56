/*
 * Zeroes the world Euler angles each fixed step, undoing rotation gained since the last.
 */
#include "game/presentation/rotation_locker.h"

#include "engine/core/transform.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(RotationLocker);

void RotationLocker::FixedUpdate() { transform()->set_eulerAngles({0.0f, 0.0f, 0.0f}); }

}  // namespace game
