#pragma once

// Tweens: values animated over time. Every kind is a tween of one value
// through a getter and a setter (To below); the transform shortcuts
// (transform_tweens.h) and the colour, alpha and volume shortcuts of other
// modules are one-line uses of it.
//
// The rules the game relies on:
// - Playing. A tween plays from the moment it is created; it first moves in
//   the next tween step (frame step 7, after update, routines and the
//   scheduler; before animation and late update), by that frame's whole
//   delta. Tweens advance in the order they were created; one created
//   during the tween step (in a callback) first moves in the next frame.
// - Start values are taken when a tween starts, that is in the first tween
//   step after its delay has passed, not when it is created; inside a
//   sequence, when the sequence's playhead reaches it.
// - Easing: Ease::OutQuad unless SetEase names another (kDefaultEase).
// - Loops: SetLoops(n) plays n loops in all (1, the default, plays once;
//   -1 for ever). Restart jumps back to the start value each loop; Yoyo
//   plays every second loop backwards, so an even count ends on the start
//   value and an odd one on the end value. A finished tween sits exactly
//   on its final value.
// - Callbacks: OnUpdate after every change of value; OnComplete exactly
//   once, when the last loop ends. A callback whose owner (the optional
//   object given with it) was destroyed never runs.
// - Kill: Kill() stops a tween where it is with no further callbacks;
//   Kill(true) first jumps to the end and completes. engine::tween::Kill
//   (target) kills the tweens of a target without completing them, KillAll
//   every tween. A tween whose target is destroyed dies silently: no
//   setter, no callback; a sequence dies the same way when its playhead
//   reaches a tween whose target was destroyed.
// - Handles observe weakly: a handle to a finished or killed tween is safe
//   to keep and use; every call on it does nothing.

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_controls.h"
#include "engine/tween/value_tween.h"

namespace engine::tween {

/// A handle to a tween (or, converted from a Sequence, to a sequence).
class Tween : public TweenControls<Tween, TweenCore> {
 public:
  /// An empty handle: every call does nothing.
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenCore> core) : TweenControls(std::move(core)) {}

  /// The curve of each loop; default Ease::OutQuad. `param`: the overshoot
  /// of the back curves, the number of flashes of the flash curves.
  Tween& SetEase(Ease ease, std::optional<float> param = std::nullopt) {
    return Set([&](TweenCore& c) {
      c.ease = ease;
      c.easeParam = param;
    });
  }
  /// Takes the end value as an offset from the start value.
  Tween& SetRelative(bool on = true) {
    return Set([&](TweenCore& c) { c.relative = on; });
  }
};

namespace detail {
/// Hands a new core to the running engine's tween manager; an empty handle
/// (and a log line) when no engine runs.
Tween Launch(std::shared_ptr<TweenCore> core, const Object* target);
}  // namespace detail

/// Tweens the value read by `getter` and written by `setter` to `endValue`
/// over `duration` seconds. `target` (may be null) is the object the value
/// belongs to: kill by target finds the tween through it, and once it is
/// destroyed the setter is never called again and the tween dies silently.
template <Tweenable T>
Tween To(const Object* target, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
  auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue);
  core->duration = duration;
  return detail::Launch(std::move(core), target);
}

}  // namespace engine::tween
