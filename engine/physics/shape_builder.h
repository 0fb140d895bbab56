#pragma once

// Box2D shapes from collider settings. Every shape is checked before
// Box2D sees it: a piece too small to have an area (a zero-sized box, a
// collapsed polygon) is left out, so it never overlaps anything, instead of
// reaching Box2D's asserts.

#include <memory>
#include <vector>

#include <box2d/b2_math.h>
#include <box2d/b2_shape.h>

#include "engine/core/math.h"

namespace engine::shape_builder {

using Shapes = std::vector<std::unique_ptr<b2Shape>>;

/// Box of `size` centred on `offset` (local units), mapped by `frame`.
void AddBox(const b2Mat22& frame, Vector2 offset, Vector2 size, Shapes& out);
/// Circle of `radius` at `offset`; the larger scaled axis sets the radius.
void AddCircle(const b2Mat22& frame, Vector2 offset, float radius, Shapes& out);
/// Simple polygon through `points` shifted by `offset`: one piece when it
/// is convex with at most eight corners, otherwise its triangles.
void AddPolygon(const b2Mat22& frame, Vector2 offset, const std::vector<Vector2>& points, Shapes& out);

/// A copy of `shape` moved by the rigid transform `xf`.
std::unique_ptr<b2Shape> Moved(const b2Shape& shape, const b2Transform& xf);

}  // namespace engine::shape_builder
