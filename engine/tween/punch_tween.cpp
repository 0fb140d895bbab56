#include "engine/tween/punch_tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::tween {

PunchTween::PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                       float vibrato, float elasticity)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      vibrato_(std::max(0.0f, vibrato)),
      elasticity_(Clamp01(elasticity)) {}

void PunchTween::OnStart() {
  if (getter_) start_ = getter_();
  swings_ = std::max(1.0f, std::round(vibrato_ * duration));
}

void PunchTween::Seek(double t, bool /*fireCallbacks*/) {
  if (!setter_) return;
  const float e = EasedProgress(t);
  if (e <= 0.0f || e >= 1.0f) {
    setter_(start_);
    return;
  }
  // Swings alternate with and against the punch; the strength falls
  // linearly to nothing at the end.
  float wave = std::sin(kPi * swings_ * e);
  if (wave < 0.0f) wave *= elasticity_;
  setter_(start_ + punch_ * ((1.0f - e) * wave));
}

}  // namespace engine::tween
