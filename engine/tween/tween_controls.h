#pragma once

// The controls that tween and sequence handles share. A handle observes its
// tween weakly: once the tween has finished or been killed every call is a
// no-op and the queries read false, so a handle kept anywhere (a member, a
// static) is always safe to use.

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "engine/tween/tween_core.h"

namespace engine::tween {

template <typename Self, typename Core>
class TweenControls {
 public:
  /// Seconds to wait before starting (start values are taken after it);
  /// default 0.
  Self& SetDelay(float seconds) {
    return Set([&](Core& c) { c.delay = seconds; });
  }
  /// Plays `count` loops in all (-1: for ever) of the given kind; default
  /// one loop.
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    return Set([&](Core& c) {
      c.loops = count;
      c.loopType = type;
    });
  }
  /// Treats the duration as a speed in units (degrees for rotations) per
  /// second: at the start the duration becomes the distance then measured
  /// divided by it. Ignored for sequences and for tweens inside one.
  Self& SetSpeedBased(bool on = true) {
    return Set([&](Core& c) { c.speedBased = on; });
  }
  /// The object this tween animates: kill by target finds it through it,
  /// and the tween dies silently once it is destroyed. Null: none.
  Self& SetTarget(const Object* target) {
    return Set([&](Core& c) { c.target = target != nullptr ? target->life() : nullptr; });
  }
  /// Runs once when the last loop ends (never when killed without
  /// completing, nor once `owner` is destroyed).
  Self& OnComplete(std::function<void()> fn, const Object* owner = nullptr) {
    return Set([&](Core& c) { c.onComplete = TweenCallback(std::move(fn), owner); });
  }
  /// Runs after every change of value.
  Self& OnUpdate(std::function<void()> fn, const Object* owner = nullptr) {
    return Set([&](Core& c) { c.onUpdate = TweenCallback(std::move(fn), owner); });
  }

  /// Stops advancing (kept where it is); no effect inside a sequence.
  Self& Pause() {
    return Set([](Core& c) { c.paused = true; });
  }
  /// Resumes after Pause.
  Self& Play() {
    return Set([](Core& c) { c.paused = false; });
  }
  /// Kills the tween; with `complete` it first jumps to its end and runs
  /// its completion (top level only).
  void Kill(bool complete = false) {
    if (auto c = core(); c && c->IsActive()) {
      if (complete) c->Complete();
      c->killed = true;
    }
  }
  /// Jumps to the end (of the current loop, if endless), runs the
  /// completion and finishes (top level only).
  void Complete() {
    if (auto c = core(); c && c->IsActive()) c->Complete();
  }

  /// Neither finished nor killed.
  bool IsActive() const {
    auto c = core();
    return c && c->IsActive();
  }
  /// Active and not paused.
  bool IsPlaying() const {
    auto c = core();
    return c && c->IsPlaying();
  }
  /// Seconds of one loop (for speed-based tweens, known once started); 0
  /// when dead.
  float Duration() const {
    auto c = core();
    return c && c->IsActive() ? static_cast<float>(c->CycleDuration()) : 0.0f;
  }

  /// The running state behind the handle, null once it is gone (engine use).
  std::shared_ptr<Core> core() const { return core_.lock(); }

 protected:
  TweenControls() = default;
  explicit TweenControls(std::weak_ptr<Core> core) : core_(std::move(core)) {}

  template <typename Fn>
  Self& Set(Fn&& fn) {
    if (auto c = core(); c && c->IsActive()) fn(*c);
    return static_cast<Self&>(*this);
  }

 private:
  std::weak_ptr<Core> core_;
};

}  // namespace engine::tween
