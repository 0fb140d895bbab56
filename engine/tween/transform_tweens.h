#pragma once

// Tweens of a transform: moves, scales, rotations and punches. Each targets
// the transform itself (kill them with engine::tween::Kill(transform)) and
// returns an empty handle, doing nothing, for a null transform. Several may
// run on one transform at once; single-axis tweens leave the other axes to
// whoever else moves them.

#include "engine/core/math.h"
#include "engine/tween/rotate_tween.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

namespace engine::tween {

/// World position to `to`.
Tween Move(Transform* transform, Vector3 to, float duration);
/// World x (MoveX) or y (MoveY) to `to`.
Tween MoveX(Transform* transform, float to, float duration);
Tween MoveY(Transform* transform, float to, float duration);
/// Local position to `to`.
Tween LocalMove(Transform* transform, Vector3 to, float duration);
Tween LocalMoveX(Transform* transform, float to, float duration);
Tween LocalMoveY(Transform* transform, float to, float duration);

/// Local scale to `to` (per axis, or the same on every axis).
Tween Scale(Transform* transform, Vector3 to, float duration);
Tween Scale(Transform* transform, float to, float duration);
Tween ScaleX(Transform* transform, float to, float duration);
Tween ScaleY(Transform* transform, float to, float duration);

/// World Euler angles (degrees) to `to` along `mode`'s path.
Tween Rotate(Transform* transform, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
/// Local Euler angles (degrees) to `to` along `mode`'s path.
Tween LocalRotate(Transform* transform, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);

/// Pushes the local position by `punch` and lets it swing back to rest
/// exactly where it started; `vibrato` swings per second, `elasticity` in
/// [0, 1] how far it swings past the start against the punch.
Tween PunchLocalPosition(Transform* transform, Vector3 punch, float duration, float vibrato = 10.0f,
                         float elasticity = 1.0f);

}  // namespace engine::tween
