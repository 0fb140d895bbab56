#pragma once

// The scale between scene units and Box2D's metres, and how finely each
// 0.02 s fixed step is cut for Box2D.
//
// Scenes are laid out in pixel-like units (hundreds per screen). Box2D is
// tuned for bodies of 0.1 to 10 m and caps each of its steps at
// b2_maxTranslation (2 m) and b2_maxRotation (a quarter turn). At 100 units
// per metre a screen is about 10 m wide, and the translation cap is
// 2 m / 0.004 s = 500 m/s = 50,000 units/s. The rotation cap does not
// depend on length, so it is met by sub-stepping: five Box2D steps of
// 0.004 s per fixed step allow 90 deg / 0.004 s = 22,500 deg/s, above the
// jeep's wheels at 15,000 deg/s.
//
// Quantities convert by their dimension of length: positions and speeds
// by 1/kUnitsPerMeter, forces by the same, torques by its square; angles,
// masses and times stay as they are.

namespace engine::physics_units {

/// Scene units per Box2D metre.
inline constexpr float kUnitsPerMeter = 100.0f;
/// Box2D steps per fixed step.
inline constexpr int kSubsteps = 5;

/// Scene units (positions, speeds, forces) to Box2D metres.
constexpr float ToMeters(float units) { return units / kUnitsPerMeter; }
/// Box2D metres to scene units.
constexpr float ToUnits(float meters) { return meters * kUnitsPerMeter; }
/// A torque in mass * units^2 / s^2 to newton metres.
constexpr float TorqueToBox2D(float torque) { return torque / (kUnitsPerMeter * kUnitsPerMeter); }

}  // namespace engine::physics_units
