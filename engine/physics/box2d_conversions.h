#pragma once

// Conversions between scene values and Box2D's (metres, radians), and the
// frame of a transform as Box2D sees it.

#include <box2d/b2_math.h>

#include "engine/core/math.h"
#include "engine/physics/physics_units.h"

namespace engine {

class Transform;

inline b2Vec2 ToB2(Vector2 units) {
  return {physics_units::ToMeters(units.x), physics_units::ToMeters(units.y)};
}
inline Vector2 FromB2(b2Vec2 meters) {
  return {physics_units::ToUnits(meters.x), physics_units::ToUnits(meters.y)};
}

/// A transform's world placement split the way Box2D needs it: a rigid
/// frame (position and rotation, metres) and what is left of the world
/// matrix once the rotation is taken out (scale, mirror, skew), which
/// shapes are built with.
struct B2Frame {
  b2Transform xf;  ///< rigid world frame, metres
  b2Mat22 shape;   ///< local scene units to the rigid frame, metres
};

/// The frame of `t` now.
B2Frame FrameOf(const Transform& t);

/// Whether two rigid frames differ by more than a small tolerance.
bool FramesDiffer(const b2Transform& a, const b2Transform& b);

}  // namespace engine
