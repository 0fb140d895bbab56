#pragma once

// PunchTween: a push by a vector that swings back and forth about the start
// value with falling strength and comes to rest exactly on it.

#include <functional>

#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

namespace engine::tween {

class PunchTween final : public TweenCore {
 public:
  /// `vibrato`: swings per second (each swing reverses the direction; at
  /// least one in all). `elasticity` in [0, 1]: how far a swing goes past
  /// the start value against the punch (0 not at all, 1 as far as with it).
  PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
             float vibrato, float elasticity);

 protected:
  void OnStart() override;
  void Seek(double t, bool fireCallbacks) override;

 private:
  std::function<Vector3()> getter_;
  std::function<void(Vector3)> setter_;
  Vector3 punch_;
  float vibrato_;
  float elasticity_;
  Vector3 start_{};
  float swings_ = 1.0f;
};

}  // namespace engine::tween
