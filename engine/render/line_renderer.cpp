/*
 * Stores a polyline's points and derives its box and its triangles from them. Points stay as they
 * were set and are moved into world space on a copy at each request, so a change of the object's
 * transform needs no refresh here. AppendStrip builds the band from the result.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/draw_geometry.h"
#include "engine/render/material.h"
#include "engine/render/texture_2d.h"

namespace engine {

Vector3 LineRenderer::GetPosition(std::size_t index) const {
  return index < positions_.size() ? positions_[index] : Vector3{};
}

void LineRenderer::SetPosition(std::size_t index, Vector3 position) {
  if (index < positions_.size()) positions_[index] = position;
}

Bounds LineRenderer::bounds() const {
  std::vector<Vector3> world = positions_;
  if (!useWorldSpace_) {
    for (Vector3& p : world) p = transform()->TransformPoint(p);
  }
  // Without points the box sits at the object's position, with no size until the width is added.
  Bounds b = world.empty() ? Bounds{transform()->position(), {}} : Bounds::Of(world);
  const float w = std::max(startWidth_, endWidth_);
  // The size is the full extent, so widths 1 and 3 add 3 in x and y, 1.5 on each side.
  b.size += Vector3{w, w, 0.0f};
  return b;
}

bool LineRenderer::DescribeContent(DrawEntry& entry) const {
  if (positions_.size() < 2) return false;
  const auto& material = sharedMaterial();
  if (material && material->mainTexture()) {
    // A destroyed texture hides the line, whereas a material without one leaves it drawn in plain
    // colours.
    if (material->mainTexture()->destroyed()) return false;
    entry.texture = material->mainTexture().get();
  }
  entry.color = startColor_;
  std::vector<Vector2> points;
  points.reserve(positions_.size());
  for (const Vector3& p : positions_)
    points.push_back((useWorldSpace_ ? p : transform()->TransformPoint(p)).xy());
  // The points are in world space by now, so the strip must not go through TransformPositions as
  // well.
  AppendStrip(entry, points, {startWidth_, endWidth_, startColor_, endColor_, loop_});
  return true;
}

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
  t.Base<Renderer>()
      .Field("positions", &LineRenderer::positions_, "the points")
      .Field("startWidth", &LineRenderer::startWidth_, "width at the first point, world units; default 1")
      .Field("endWidth", &LineRenderer::endWidth_, "width at the last point, world units; default 1")
      .Field("startColor", &LineRenderer::startColor_, "colour at the first point; default white")
      .Field("endColor", &LineRenderer::endColor_, "colour at the last point; default white")
      .Field("useWorldSpace", &LineRenderer::useWorldSpace_, "points in world space; default true")
      .Field("loop", &LineRenderer::loop_, "close the line; default false");
}

PIMBLE_REGISTER_COMPONENT(LineRenderer);

}  // namespace engine
