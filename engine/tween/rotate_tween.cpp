/*
 * Turns start angles into a per-axis turn and a final set of angles in OnStart; Seek then scales
 * that turn by eased progress and wraps the result before writing it.
 */
#include "engine/tween/rotate_tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::tween {
namespace {
Vector3 Wrap(Vector3 v) { return {WrapAngle360(v.x), WrapAngle360(v.y), WrapAngle360(v.z)}; }
}  // namespace

RotateTween::RotateTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                         Vector3 endAngles, RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(endAngles), mode_(mode) {}

void RotateTween::OnStart() {
  if (getter_) start_ = getter_();
  // The relative flag overrides whatever mode the tween was built with.
  const RotateMode mode = relative ? RotateMode::Relative : mode_;
  switch (mode) {
    case RotateMode::Fast:
      turn_ = {DeltaAngle(start_.x, end_.x), DeltaAngle(start_.y, end_.y), DeltaAngle(start_.z, end_.z)};
      final_ = Wrap(end_);
      break;
    case RotateMode::FastBeyond360:
      // From 0 to 740 the turn is 740 while the final angle is 20.
      turn_ = end_ - start_;
      final_ = Wrap(end_);
      break;
    case RotateMode::Relative:
      turn_ = end_;
      final_ = Wrap(start_ + end_);
      break;
  }
}

double RotateTween::Distance() const {
  return std::max({std::fabs(turn_.x), std::fabs(turn_.y), std::fabs(turn_.z)});
}

void RotateTween::Seek(double t, bool /*fireCallbacks*/) {
  if (!setter_) return;
  const float e = EasedProgress(t);
  // Writes the stored final angles, since start plus turn could miss them by a rounding error.
  if (e == 1.0f) {
    setter_(final_);
  } else if (e == 0.0f) {
    setter_(Wrap(start_));
  } else {
    setter_(Wrap(start_ + turn_ * e));
  }
}

}  // namespace engine::tween
