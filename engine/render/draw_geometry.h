#pragma once

// Builders of the triangles a drawable puts into its draw-list entry, and
// the render step's mapping of world items into screen pixels.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_entry.h"

namespace engine {

class Camera;
class Transform;

/// Four corners in drawing order: lower-left, lower-right, upper-right,
/// upper-left.
using QuadCorners = std::array<Vector2, 4>;

/// Appends a quad of one colour; `uv` is the part of the texture shown,
/// normalised and measured from the texture's lower-left corner (as sprite
/// rects and raw-image rects are).
void AppendQuad(DrawEntry& entry, const QuadCorners& corners, Rect uv, Color color);

/// Appends a band along `points`, as wide and coloured as the ends give,
/// changing evenly from point to point; `loop` joins the last point to the
/// first. The texture runs once along its length.
struct StripStyle {
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor;
  Color endColor;
  bool loop = false;
};
void AppendStrip(DrawEntry& entry, std::span<const Vector2> points, const StripStyle& style);

/// Carries the positions from `firstVertex` on out of `space`'s local
/// frame into world space.
void TransformPositions(DrawEntry& entry, const Transform& space, std::size_t firstVertex = 0);

/// The box around an entry's vertices (zero without vertices).
Rect BoxOf(const DrawEntry& entry);

/// The texture rect of a sprite cut, normalised (lower-left origin).
Rect NormalisedRect(Rect pixels, float textureWidth, float textureHeight);

/// Maps the positions of through-camera entries into screen pixels; with
/// no camera those entries keep no triangles (nothing shows them).
void ProjectThroughCamera(std::vector<DrawEntry>& list, const Camera* camera);

}  // namespace engine
