#pragma once

// TrailRenderer: a line left behind a moving object. After each frame's
// late update, the object's position is added once it has moved at least
// minVertexDistance from the newest point, and points older than `time`
// seconds fall off.

#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer : public Renderer, public ILateUpdate {
 public:
  /// Seconds a point stays; default 5.
  float time() const { return time_; }
  void set_time(float seconds) { time_ = seconds; }
  /// Distance the object moves before a new point is added; default 0.1.
  float minVertexDistance() const { return minVertexDistance_; }
  void set_minVertexDistance(float d) { minVertexDistance_ = d; }
  /// Adds new points while true (the default); old ones still fall off.
  bool emitting() const { return emitting_; }
  void set_emitting(bool value) { emitting_ = value; }
  /// Width at the head, world units; default 1.
  float startWidth() const { return startWidth_; }
  void set_startWidth(float w) { startWidth_ = w; }
  /// Width at the tail, world units; default 1.
  float endWidth() const { return endWidth_; }
  void set_endWidth(float w) { endWidth_ = w; }
  /// Colour at the head; default white.
  Color startColor() const { return startColor_; }
  void set_startColor(Color c) { startColor_ = c; }
  /// Colour at the tail; default white.
  Color endColor() const { return endColor_; }
  void set_endColor(Color c) { endColor_ = c; }

  /// The points, oldest first, world space.
  std::size_t positionCount() const { return points_.size(); }
  Vector3 GetPosition(std::size_t index) const;
  std::vector<Vector3> GetPositions() const;
  /// Replaces the points; they age from now.
  void SetPositions(const std::vector<Vector3>& positions);
  void AddPosition(Vector3 position);
  void Clear() { points_.clear(); }

  Bounds bounds() const override;
  void LateUpdate() override;

  static void Reflect(TypeBuilder<TrailRenderer>& t);

 protected:
  bool DescribeContent(DrawEntry& entry) const override;

 private:
  struct Point {
    Vector3 position;
    double born;
  };
  float time_ = 5.0f;
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
  std::vector<Point> points_;
};

}  // namespace engine
