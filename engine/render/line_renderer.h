#pragma once

// LineRenderer: a polyline through a list of points, with a width and a
// colour that run from start to end.

#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  /// Number of points; growing adds points at the origin.
  std::size_t positionCount() const { return positions_.size(); }
  void set_positionCount(std::size_t count) { positions_.resize(count); }
  /// A point; out of range reads the origin (and writing is ignored).
  Vector3 GetPosition(std::size_t index) const;
  void SetPosition(std::size_t index, Vector3 position);
  const std::vector<Vector3>& GetPositions() const { return positions_; }
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

  /// Width at the first point, world units; default 1.
  float startWidth() const { return startWidth_; }
  void set_startWidth(float w) { startWidth_ = w; }
  /// Width at the last point, world units; default 1.
  float endWidth() const { return endWidth_; }
  void set_endWidth(float w) { endWidth_ = w; }
  /// Sets both widths.
  void set_width(float w) { startWidth_ = endWidth_ = w; }
  /// Colour at the first point; default white.
  Color startColor() const { return startColor_; }
  void set_startColor(Color c) { startColor_ = c; }
  /// Colour at the last point; default white.
  Color endColor() const { return endColor_; }
  void set_endColor(Color c) { endColor_ = c; }
  /// Points are world positions (true, the default) or in the object's space.
  bool useWorldSpace() const { return useWorldSpace_; }
  void set_useWorldSpace(bool value) { useWorldSpace_ = value; }
  /// Joins the last point back to the first; default false.
  bool loop() const { return loop_; }
  void set_loop(bool value) { loop_ = value; }

  /// Box around the points, widened by half the larger width.
  Bounds bounds() const override;

  static void Reflect(TypeBuilder<LineRenderer>& t);

 protected:
  /// Nothing with fewer than two points.
  bool DescribeContent(DrawEntry& entry) const override;

 private:
  std::vector<Vector3> positions_;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
  bool useWorldSpace_ = true;
  bool loop_ = false;
};

}  // namespace engine
