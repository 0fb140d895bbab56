#include "engine/physics/box2d_conversions.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine {

B2Frame FrameOf(const Transform& t) {
  const Matrix4x4 m = t.localToWorldMatrix();
  // The same angle the transform reports: a mirrored chain reads it off
  // the y axis, so the mirror stays in the shape part.
  const float det = m.m[0][0] * m.m[1][1] - m.m[1][0] * m.m[0][1];
  const float angle = det < 0 ? std::atan2(-m.m[1][0], m.m[1][1]) : std::atan2(m.m[0][1], m.m[0][0]);
  B2Frame f;
  f.xf.Set(ToB2({m.m[3][0], m.m[3][1]}), angle);
  const b2Mat22 world(b2Vec2(m.m[0][0], m.m[0][1]), b2Vec2(m.m[1][0], m.m[1][1]));
  // R^T * A, then units to metres.
  const b2Mat22 unrotated = b2MulT(b2Mat22(f.xf.q.GetXAxis(), f.xf.q.GetYAxis()), world);
  f.shape =
      b2Mat22(physics_units::ToMeters(1.0f) * unrotated.ex, physics_units::ToMeters(1.0f) * unrotated.ey);
  return f;
}

bool FramesDiffer(const b2Transform& a, const b2Transform& b) {
  constexpr float kLinear = 1e-5f;   // metres (a thousandth of a unit)
  constexpr float kAngular = 1e-5f;  // sine of the angle difference
  const b2Vec2 d = a.p - b.p;
  return std::abs(d.x) > kLinear || std::abs(d.y) > kLinear ||
         std::abs(b2Cross(a.q.GetXAxis(), b.q.GetXAxis())) > kAngular ||
         b2Dot(a.q.GetXAxis(), b.q.GetXAxis()) < 0;
}

}  // namespace engine
