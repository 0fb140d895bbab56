#pragma once

// UILineRenderer: a polyline in canvas units through points of its rect's
// space. The point list is handed out by reference, so a component can
// keep reading (or filling) the very list the line draws. Unlike other
// graphics it takes no pointer hits unless asked.

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace engine {

class UILineRenderer : public Graphic {
 public:
  UILineRenderer() { set_raycastTarget(false); }

  /// The points, in the rect's space.
  std::vector<Vector2>& points() { return points_; }
  const std::vector<Vector2>& points() const { return points_; }
  void set_points(std::vector<Vector2> points) { points_ = std::move(points); }
  /// Line width, canvas units; default 2.
  float lineThickness() const { return lineThickness_; }
  void set_lineThickness(float t) { lineThickness_ = t; }

  static void Reflect(TypeBuilder<UILineRenderer>& t);

 protected:
  /// Nothing with fewer than two points.
  bool DescribeContent(DrawEntry& entry) const override;

 private:
  std::vector<Vector2> points_;
  float lineThickness_ = 2.0f;
};

}  // namespace engine
