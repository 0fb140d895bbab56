/*
 * Keeps a time-stamped list of world positions, oldest first, and draws it as one strip.
 * LateUpdate drops expired points and then may append the object's position; DescribeContent and
 * bounds() only read the list. Stored points do not go through the transform again, so they stay
 * put while the object moves on.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/draw_geometry.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(std::size_t index) const {
  // An index past the end gives a zero vector.
  return index < points_.size() ? points_[index].position : Vector3{};
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
  std::vector<Vector3> out;
  out.reserve(points_.size());
  for (const Point& p : points_) out.push_back(p.position);
  return out;
}

void TrailRenderer::SetPositions(const std::vector<Vector3>& positions) {
  points_.clear();
  for (const Vector3& p : positions) AddPosition(p);
}

void TrailRenderer::AddPosition(Vector3 position) { points_.push_back({position, Time::time()}); }

void TrailRenderer::LateUpdate() {
  const double now = Time::time();
  // Runs before the emitting test so a stopped trail still runs out. With time_ 5, a point born at
  // 2 is kept at 7 and dropped after it.
  std::erase_if(points_, [&](const Point& p) { return now - p.born > static_cast<double>(time_); });
  if (!emitting_) return;
  const Vector3 here = transform()->position();
  // Distance is measured from the newest point, not the last frame, so slow movement adds up: at
  // 0.04 a frame and a minimum of 0.1, the third frame adds a point.
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance_)
    AddPosition(here);
}

Bounds TrailRenderer::bounds() const {
  Bounds b = points_.empty() ? Bounds{transform()->position(), {}} : Bounds::Of(GetPositions());
  const float w = std::max(startWidth_, endWidth_);
  // The points give only the centre line. Widths 1 and 2 enlarge the box by 2 in x and y, half on
  // each side.
  b.size += Vector3{w, w, 0.0f};
  return b;
}

bool TrailRenderer::DescribeContent(DrawEntry& entry) const {
  // A single point has no length to draw.
  if (points_.size() < 2) return false;
  entry.color = startColor_;
  // The head, the newest point, carries the start width and colour.
  std::vector<Vector2> points;
  points.reserve(points_.size());
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) points.push_back(it->position.xy());
  AppendStrip(entry, points, {startWidth_, endWidth_, startColor_, endColor_, false});
  return true;
}

// points_ is not listed, so only the settings are reflected, not the trail laid so far.
void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& t) {
  t.Base<Renderer>()
      .Field("time", &TrailRenderer::time_, "seconds a point stays; default 5")
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance_,
             "movement before a new point; default 0.1")
      .Field("emitting", &TrailRenderer::emitting_, "adds points while true; default true")
      .Field("startWidth", &TrailRenderer::startWidth_, "width at the head, world units; default 1")
      .Field("endWidth", &TrailRenderer::endWidth_, "width at the tail, world units; default 1")
      .Field("startColor", &TrailRenderer::startColor_, "colour at the head; default white")
      .Field("endColor", &TrailRenderer::endColor_, "colour at the tail; default white");
}

PIMBLE_REGISTER_COMPONENT(TrailRenderer);

}  // namespace engine
