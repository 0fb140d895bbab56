/*
 * Builds, combines, applies and inverts affine matrices. Storage is m[column][row], so column 3
 * holds the translation and columns 0 to 2 the scaled axes. Points and directions go through
 * separate multiplies, and the inverse uses the direction one to work out its own translation.
 */
#include "engine/core/math.h"

namespace engine {

Matrix4x4 Matrix4x4::TRS(Vector3 t, Vector3 e, Vector3 s) {
  const float cx = std::cos(e.x * kDeg2Rad), sx = std::sin(e.x * kDeg2Rad);
  const float cy = std::cos(e.y * kDeg2Rad), sy = std::sin(e.y * kDeg2Rad);
  const float cz = std::cos(e.z * kDeg2Rad), sz = std::sin(e.z * kDeg2Rad);
  // Rotation R = Ry * Rx * Rz, written out by rows.
  const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
  const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
  const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
  Matrix4x4 out;
  // Each rotation column takes one scale factor, which makes scaling act before rotation. With
  // only e.z = 90 and s.x = 2, column 0 is about (0, 2, 0), so the point (1, 0, 0) lands 2 above
  // t.
  out.m[0][0] = r00 * s.x;
  out.m[0][1] = r10 * s.x;
  out.m[0][2] = r20 * s.x;
  out.m[1][0] = r01 * s.y;
  out.m[1][1] = r11 * s.y;
  out.m[1][2] = r21 * s.y;
  out.m[2][0] = r02 * s.z;
  out.m[2][1] = r12 * s.z;
  out.m[2][2] = r22 * s.z;
  out.m[3][0] = t.x;
  out.m[3][1] = t.y;
  out.m[3][2] = t.z;
  return out;
}

// The right operand acts first: the product applied to a point equals this matrix applied to o's
// result.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += m[k][row] * o.m[c][k];
      r.m[c][row] = sum;
    }
  }
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
          m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
          m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
          m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Affine inverse: invert the 3x3 linear part, then the translation.
  const float a = m[0][0], b = m[1][0], c = m[2][0];
  const float d = m[0][1], e = m[1][1], f = m[2][1];
  const float g = m[0][2], h = m[1][2], i = m[2][2];
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  const float det = a * A + b * B + c * C;
  Matrix4x4 r;
  // A zero determinant, as a zero scale gives, returns r at its default, the identity.
  if (det == 0.0f) return r;
  const float inv = 1.0f / det;
  r.m[0][0] = A * inv;
  r.m[1][0] = -(b * i - c * h) * inv;
  r.m[2][0] = (b * f - c * e) * inv;
  r.m[0][1] = B * inv;
  r.m[1][1] = (a * i - c * g) * inv;
  r.m[2][1] = -(a * f - c * d) * inv;
  r.m[0][2] = C * inv;
  r.m[1][2] = -(a * h - b * g) * inv;
  r.m[2][2] = (a * e - b * d) * inv;
  // With scale 2 and translation x = 6, t.x is 3 and -3 is stored, so a point at x = 6 maps back
  // to 0.
  const Vector3 t = r.MultiplyVector(GetTranslation());
  r.m[3][0] = -t.x;
  r.m[3][1] = -t.y;
  r.m[3][2] = -t.z;
  return r;
}

}  // namespace engine
