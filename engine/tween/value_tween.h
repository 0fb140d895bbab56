#pragma once

// ValueTween<T>: a tween of one value read and written through a getter and
// a setter. The getter runs once, as the tween starts; the setter on every
// change, and never once the target has died.

#include <functional>
#include <utility>

#include "engine/tween/tween_core.h"
#include "engine/tween/tween_value.h"

namespace engine::tween {

template <Tweenable T>
class ValueTween final : public TweenCore {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

 protected:
  void OnStart() override {
    if (getter_) start_ = getter_();
    if (relative) end_ = TweenValue<T>::Add(start_, end_);
  }
  double Distance() const override { return TweenValue<T>::Distance(start_, end_); }
  void Seek(double t, bool /*fireCallbacks*/) override {
    if (!setter_) return;
    const float e = EasedProgress(t);
    // The ends are written as they are, not interpolated, so a finished
    // tween sits exactly on its value.
    if (e == 1.0f) {
      setter_(end_);
    } else if (e == 0.0f) {
      setter_(start_);
    } else {
      setter_(TweenValue<T>::Lerp(start_, end_, e));
    }
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
};

}  // namespace engine::tween
