#pragma once

// RotateTween: a tween of Euler angles (degrees) along a rotation path.
// Values written are brought into [0, 360), as angles read back are.

#include <functional>

#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

namespace engine::tween {

/// How a rotation goes from the start angles to the end angles.
enum class RotateMode {
  Fast,           ///< the shortest way round (340 -> 5 turns +25)
  FastBeyond360,  ///< the full difference, whole turns included (0 -> 740 turns 740)
  Relative,       ///< the end angles are an amount to turn by (+3600 turns ten times)
};

class RotateTween final : public TweenCore {
 public:
  RotateTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endAngles,
              RotateMode mode);

 protected:
  void OnStart() override;
  /// The largest turn of one axis, in degrees.
  double Distance() const override;
  void Seek(double t, bool fireCallbacks) override;

 private:
  std::function<Vector3()> getter_;
  std::function<void(Vector3)> setter_;
  Vector3 end_;
  RotateMode mode_;
  Vector3 start_{};
  Vector3 turn_{};   // degrees to turn per axis
  Vector3 final_{};  // the angles written at the end
};

}  // namespace engine::tween
