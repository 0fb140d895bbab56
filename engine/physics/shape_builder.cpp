/*
 * Turns boxes, circles and polygons given in local units into Box2D shapes in the space of
 * `frame`. A box goes through AddPolygon, which maps the corners, makes them counter-clockwise and
 * passes them whole to AddConvex or has AddTriangles cut them up. AddConvex is the last check
 * before a polygon reaches Box2D, and the convexity and ear tests rely on the counter-clockwise
 * order.
 */
#include "engine/physics/shape_builder.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_common.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine::shape_builder {
namespace {

// Smallest piece kept, square metres (a square of about 0.3 units).
constexpr float kMinArea = 1e-5f;

// Shoelace sum, positive for counter-clockwise corners: the unit square starting at (0, 0) adds 0
// + 1 + 1 + 0 = 2, halved to 1.
float SignedArea(const std::vector<b2Vec2>& v) {
  float twice = 0.0f;
  for (std::size_t i = 0; i < v.size(); ++i) twice += b2Cross(v[i], v[(i + 1) % v.size()]);
  return twice / 2.0f;
}

bool IsConvex(const std::vector<b2Vec2>& v) {  // counter-clockwise input
  for (std::size_t i = 0; i < v.size(); ++i) {
    const b2Vec2& a = v[i];
    const b2Vec2& b = v[(i + 1) % v.size()];
    const b2Vec2& c = v[(i + 2) % v.size()];
    // Only a right turn fails; a zero cross product passes, so extra corners along a straight edge
    // still count as convex.
    if (b2Cross(b - a, c - b) < 0.0f) return false;
  }
  return true;
}

// Box2D welds corners closer than half a slop and asserts when fewer than
// three are left, so only pieces with a real area and distinct corners go in.
void AddConvex(const std::vector<b2Vec2>& v, Shapes& out) {
  if (v.size() < 3 || static_cast<int>(v.size()) > b2_maxPolygonVertices) return;
  if (std::abs(SignedArea(v)) < kMinArea) return;
  int distinct = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (b2DistanceSquared(v[i], v[(i + 1) % v.size()]) > b2_linearSlop * b2_linearSlop) ++distinct;
  }
  if (distinct < 3) return;
  auto shape = std::make_unique<b2PolygonShape>();
  shape->Set(v.data(), static_cast<int32>(v.size()));
  out.push_back(std::move(shape));
}

bool InTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
  // Needs a, b, c counter-clockwise; a point on an edge counts as inside.
  return b2Cross(b - a, p - a) >= 0.0f && b2Cross(c - b, p - b) >= 0.0f && b2Cross(a - c, p - c) >= 0.0f;
}

// Ear clipping of a simple counter-clockwise polygon.
void AddTriangles(std::vector<b2Vec2> v, Shapes& out) {
  std::size_t guard = v.size() * v.size();
  while (v.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (std::size_t i = 0; i < v.size() && !clipped; ++i) {
      const std::size_t ia = (i + v.size() - 1) % v.size();
      const std::size_t ic = (i + 1) % v.size();
      const b2Vec2 a = v[ia], b = v[i], c = v[ic];
      if (b2Cross(b - a, c - b) <= 0.0f) continue;  // reflex or flat corner
      bool empty = true;
      for (std::size_t j = 0; j < v.size() && empty; ++j) {
        // Another corner in the triangle means the cut could take in area outside the outline.
        if (j != ia && j != i && j != ic && InTriangle(v[j], a, b, c)) empty = false;
      }
      if (!empty) continue;
      AddConvex({a, b, c}, out);
      // The corner goes even when AddConvex left the triangle out as too thin, so the outline
      // keeps shrinking towards three.
      v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) v.erase(v.begin());  // not simple: drop a corner and go on
  }
  if (v.size() == 3) AddConvex(v, out);
}

}  // namespace

void AddBox(const b2Mat22& frame, Vector2 offset, Vector2 size, Shapes& out) {
  const Vector2 h = size / 2.0f;
  const Vector2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  std::vector<Vector2> points(std::begin(corners), std::end(corners));
  AddPolygon(frame, offset, points, out);
}

void AddCircle(const b2Mat22& frame, Vector2 offset, float radius, Shapes& out) {
  // The columns of `frame` are the mapped axes: with lengths 2 and 3, a radius of -1 becomes 3.
  const float scale = std::max(frame.ex.Length(), frame.ey.Length());
  const float r = std::abs(radius) * scale;
  // Written as a negation so that NaN is turned away along with zero.
  if (!(r > 0.0f) || !std::isfinite(r)) return;
  auto shape = std::make_unique<b2CircleShape>();
  shape->m_p = b2Mul(frame, b2Vec2(offset.x, offset.y));
  shape->m_radius = r;
  out.push_back(std::move(shape));
}

void AddPolygon(const b2Mat22& frame, Vector2 offset, const std::vector<Vector2>& points, Shapes& out) {
  std::vector<b2Vec2> v;
  v.reserve(points.size());
  for (const Vector2& p : points) {
    const b2Vec2 q = b2Mul(frame, b2Vec2(p.x + offset.x, p.y + offset.y));
    // One corner that isn't finite drops the whole polygon.
    if (!q.IsValid()) return;
    v.push_back(q);
  }
  if (v.size() < 3) return;
  // A mirroring frame flips the winding, so the order is settled after mapping rather than on the
  // input.
  if (SignedArea(v) < 0.0f) std::reverse(v.begin(), v.end());
  if (static_cast<int>(v.size()) <= b2_maxPolygonVertices && IsConvex(v)) {
    AddConvex(v, out);
  } else {
    AddTriangles(std::move(v), out);
  }
}

std::unique_ptr<b2Shape> Moved(const b2Shape& shape, const b2Transform& xf) {
  if (shape.GetType() == b2Shape::e_circle) {
    auto circle = std::make_unique<b2CircleShape>(static_cast<const b2CircleShape&>(shape));
    circle->m_p = b2Mul(xf, circle->m_p);
    return circle;
  }
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  auto moved = std::make_unique<b2PolygonShape>(polygon);
  for (int32 i = 0; i < polygon.m_count; ++i) {
    moved->m_vertices[i] = b2Mul(xf, polygon.m_vertices[i]);
    // Normals are directions, so they take the rotation without the shift.
    moved->m_normals[i] = b2Mul(xf.q, polygon.m_normals[i]);
  }
  moved->m_centroid = b2Mul(xf, polygon.m_centroid);
  return moved;
}

}  // namespace engine::shape_builder
