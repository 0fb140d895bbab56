/*
 * Builds tweens from a transform's getters and setters. Moves and scales go through Property, or
 * through Axis for a single component, and end in To; rotations and punches need their own core
 * type and go through the local Launch template instead. Both routes pass the transform as the
 * target, and their closures hold a Ref that is tested before each access.
 */
#include "engine/tween/transform_tweens.h"

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/punch_tween.h"

namespace engine::tween {
namespace {

using TransformRef = Ref<Transform>;

// Getter and setter of one transform property. The tween never calls them
// once the transform is gone; the Ref keeps that true on its own as well.
template <typename T, typename Get, typename Set>
Tween Property(Transform* transform, Get get, Set set, T to, float duration) {
  // Returns before a Ref or closure is made, so the public functions built on this need no null
  // check of their own.
  if (transform == nullptr) return {};
  const TransformRef ref{transform};
  return To<T>(
      transform, [ref, get] { return ref ? get(*ref) : T{}; },
      [ref, set](T v) {
        if (ref) set(*ref, v);
      },
      to, duration);
}

// One axis of a vector property; the other two keep the values they have
// at each step.
Tween Axis(Transform* transform, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3),
           float Vector3::*axis, float to, float duration) {
  return Property(
      transform, [get, axis](Transform& t) { return (t.*get)().*axis; },
      [get, set, axis](Transform& t, float v) {
        // Reads the whole vector again at each step and replaces one component. If MoveY has just
        // set y to 7, a MoveX step to 3 writes x 3 and y 7, so the two can run together.
        Vector3 value = (t.*get)();
        value.*axis = v;
        (t.*set)(value);
      },
      to, duration);
}

// Builds a core of the given type from the constructor arguments. The duration is a field of the
// core rather than an argument, and is set before the core is handed to the manager.
template <typename Core, typename... Args>
Tween Launch(Transform* transform, float duration, Args&&... args) {
  if (transform == nullptr) return {};
  auto core = std::make_shared<Core>(std::forward<Args>(args)...);
  core->duration = duration;
  return detail::Launch(std::move(core), transform);
}

// Shared by Rotate and LocalRotate. The closures copy `local`, so the choice between world and
// local angles is fixed when the tween is created and is the same for reading and writing.
Tween RotateWith(Transform* transform, Vector3 to, float duration, RotateMode mode, bool local) {
  if (transform == nullptr) return {};
  const TransformRef ref{transform};
  auto get = [ref, local] {
    if (!ref) return Vector3{};
    return local ? ref->localEulerAngles() : ref->eulerAngles();
  };
  auto set = [ref, local](Vector3 v) {
    if (!ref) return;
    if (local) {
      ref->set_localEulerAngles(v);
    } else {
      ref->set_eulerAngles(v);
    }
  };
  return Launch<RotateTween>(transform, duration, get, set, to, mode);
}

}  // namespace

Tween Move(Transform* transform, Vector3 to, float duration) {
  return Property(
      transform, [](Transform& t) { return t.position(); },
      [](Transform& t, Vector3 v) { t.set_position(v); }, to, duration);
}

// The member pointers pick the space and the axis: this pair reads and writes world position,
// while LocalMoveX passes the local pair.
Tween MoveX(Transform* transform, float to, float duration) {
  return Axis(transform, &Transform::position, &Transform::set_position, &Vector3::x, to, duration);
}

Tween MoveY(Transform* transform, float to, float duration) {
  return Axis(transform, &Transform::position, &Transform::set_position, &Vector3::y, to, duration);
}

Tween LocalMove(Transform* transform, Vector3 to, float duration) {
  return Property(
      transform, [](Transform& t) { return t.localPosition(); },
      [](Transform& t, Vector3 v) { t.set_localPosition(v); }, to, duration);
}

Tween LocalMoveX(Transform* transform, float to, float duration) {
  return Axis(transform, &Transform::localPosition, &Transform::set_localPosition, &Vector3::x, to, duration);
}

Tween LocalMoveY(Transform* transform, float to, float duration) {
  return Axis(transform, &Transform::localPosition, &Transform::set_localPosition, &Vector3::y, to, duration);
}

Tween Scale(Transform* transform, Vector3 to, float duration) {
  return Property(
      transform, [](Transform& t) { return t.localScale(); },
      [](Transform& t, Vector3 v) { t.set_localScale(v); }, to, duration);
}

// All three axes end at the same value even if they start apart: (1, 2, 1) scaled to 2 ends at (2,
// 2, 2).
Tween Scale(Transform* transform, float to, float duration) {
  return Scale(transform, Vector3{to, to, to}, duration);
}

Tween ScaleX(Transform* transform, float to, float duration) {
  return Axis(transform, &Transform::localScale, &Transform::set_localScale, &Vector3::x, to, duration);
}

Tween ScaleY(Transform* transform, float to, float duration) {
  return Axis(transform, &Transform::localScale, &Transform::set_localScale, &Vector3::y, to, duration);
}

Tween Rotate(Transform* transform, Vector3 to, float duration, RotateMode mode) {
  return RotateWith(transform, to, duration, mode, false);
}

Tween LocalRotate(Transform* transform, Vector3 to, float duration, RotateMode mode) {
  return RotateWith(transform, to, duration, mode, true);
}

Tween PunchLocalPosition(Transform* transform, Vector3 punch, float duration, float vibrato,
                         float elasticity) {
  // Checked here because this function makes its own Ref and closures before it reaches Launch.
  if (transform == nullptr) return {};
  const TransformRef ref{transform};
  auto get = [ref] { return ref ? ref->localPosition() : Vector3{}; };
  auto set = [ref](Vector3 v) {
    if (ref) ref->set_localPosition(v);
  };
  return Launch<PunchTween>(transform, duration, get, set, punch, vibrato, elasticity);
}

}  // namespace engine::tween
