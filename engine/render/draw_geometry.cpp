/*
 * Turns points into triangles in an entry's vertex and index lists, and carries positions from
 * local to world to screen space. The append functions add to whatever the entry already holds,
 * offsetting their indices by the vertex count they find, so one entry can carry several shapes.
 * Positions are overwritten in place, so each mapping must run once per vertex, local to world
 * before the projection.
 */
#include "engine/render/draw_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// Texture points count rows from the top, as the pixels are stored.
Vector2 FromLowerLeft(float u, float v) { return {u, 1.0f - v}; }

// A zero-length vector stays zero, so two coincident points add no direction instead of a division
// by zero.
Vector2 Normalised(Vector2 v) {
  const float length = v.Length();
  return length > 0.0f ? v / length : Vector2{};
}

// A quarter turn to the left: (1, 0) gives (0, 1).
Vector2 Perpendicular(Vector2 v) { return Normalised({-v.y, v.x}); }

// The side direction at point i: the average of its segments' normals.
Vector2 SideAt(std::span<const Vector2> points, std::size_t i, bool loop) {
  const std::size_t n = points.size();
  const bool hasBefore = i > 0 || loop;
  const bool hasAfter = i + 1 < n || loop;
  Vector2 side;
  // Adding n before subtracting keeps the unsigned index from wrapping: point 0 of a 4-point loop
  // looks back to (0 + 4 - 1) % 4 = 3.
  if (hasBefore) side += Perpendicular(points[i] - points[(i + n - 1) % n]);
  if (hasAfter) side += Perpendicular(points[(i + 1) % n] - points[i]);
  // Segments going right then up have normals (0, 1) and (-1, 0), giving about (-0.71, 0.71).
  // Opposite normals cancel to zero, so the band pinches to a point there.
  return Normalised(side);
}

}  // namespace

void AppendQuad(DrawEntry& entry, const QuadCorners& corners, Rect uv, Color color) {
  const int base = static_cast<int>(entry.vertices.size());
  const std::array<Vector2, 4> uvs{FromLowerLeft(uv.x, uv.y), FromLowerLeft(uv.xMax(), uv.y),
                                   FromLowerLeft(uv.xMax(), uv.yMax()), FromLowerLeft(uv.x, uv.yMax())};
  for (std::size_t i = 0; i < corners.size(); ++i) entry.vertices.push_back({corners[i], uvs[i], color});
  for (int i : {0, 1, 2, 0, 2, 3}) entry.indices.push_back(base + i);
}

void AppendStrip(DrawEntry& entry, std::span<const Vector2> points, const StripStyle& style) {
  if (points.size() < 2) return;
  std::vector<Vector2> path(points.begin(), points.end());
  // The first point is repeated with its own vertices, so colour, width and texture can end at t =
  // 1 there while the start keeps t = 0.
  if (style.loop) path.push_back(points.front());
  const std::size_t base = entry.vertices.size();
  const auto last = static_cast<float>(path.size() - 1);
  for (std::size_t i = 0; i < path.size(); ++i) {
    const float t = static_cast<float>(i) / last;
    // Widths 1 and 3 at t = 0.5 give 2, so 1 to each side. t counts points, not distance.
    const float half = (style.startWidth + (style.endWidth - style.startWidth) * t) / 2.0f;
    const Color color = Color::Lerp(style.startColor, style.endColor, t);
    const Vector2 side = SideAt(points, i % points.size(), style.loop) * half;
    entry.vertices.push_back({path[i] + side, FromLowerLeft(t, 1.0f), color});
    entry.vertices.push_back({path[i] - side, FromLowerLeft(t, 0.0f), color});
  }
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const int a = static_cast<int>(base + i * 2);
    // Point i owns vertices 2i (left) and 2i + 1 (right), so 0 to 3 span one segment.
    for (int k : {0, 1, 3, 0, 3, 2}) entry.indices.push_back(a + k);
  }
}

void TransformPositions(DrawEntry& entry, const Transform& space, std::size_t firstVertex) {
  const Matrix4x4 toWorld = space.localToWorldMatrix();
  for (std::size_t i = firstVertex; i < entry.vertices.size(); ++i) {
    Vector2& p = entry.vertices[i].position;
    p = toWorld.MultiplyPoint(Vector3{p}).xy();
  }
}

Rect BoxOf(const DrawEntry& entry) {
  if (entry.vertices.empty()) return {};
  Vector2 lo = entry.vertices.front().position;
  Vector2 hi = lo;
  for (const DrawVertex& v : entry.vertices) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect NormalisedRect(Rect pixels, float textureWidth, float textureHeight) {
  return {pixels.x / textureWidth, pixels.y / textureHeight, pixels.width / textureWidth,
          pixels.height / textureHeight};
}

void ProjectThroughCamera(std::vector<DrawEntry>& list, const Camera* camera) {
  const WorldToScreenMapping mapping = camera != nullptr ? camera->worldToScreen() : WorldToScreenMapping{};
  for (DrawEntry& entry : list) {
    if (!entry.throughCamera) continue;
    if (camera == nullptr) {
      entry.vertices.clear();
      entry.indices.clear();
      continue;
    }
    for (DrawVertex& v : entry.vertices) v.position = mapping.ToScreen(Vector3{v.position}).xy();
    // The orthographic size is half the visible height: 1080 pixels at size 5 make 108 pixels per
    // unit, so a text size of 0.5 becomes 54.
    entry.textSize *= camera->pixelHeight() / (2.0f * camera->orthographicSize());
  }
}

}  // namespace engine
