#pragma once

// Bounds: an axis-aligned box in world space, what renderers report for
// culling and for the game's own placement checks.

#include "engine/core/math.h"

namespace engine {

struct Bounds {
  Vector3 center;  ///< middle of the box, world units
  Vector3 size;    ///< full extent along each axis, world units

  Vector3 extents() const { return size / 2.0f; }
  Vector3 min() const { return center - extents(); }
  Vector3 max() const { return center + extents(); }
  bool Contains(Vector3 p) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  /// Grows the box to hold `p`.
  void Encapsulate(Vector3 p) {
    const Vector3 lo{std::min(min().x, p.x), std::min(min().y, p.y), std::min(min().z, p.z)};
    const Vector3 hi{std::max(max().x, p.x), std::max(max().y, p.y), std::max(max().z, p.z)};
    center = (lo + hi) / 2.0f;
    size = hi - lo;
  }
  /// The box of a point set (empty set: a zero box at the origin).
  template <typename Points>
  static Bounds Of(const Points& points) {
    Bounds b;
    bool first = true;
    for (const Vector3& p : points) {
      if (first) {
        b = {p, {}};
        first = false;
      } else {
        b.Encapsulate(p);
      }
    }
    return b;
  }
  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
