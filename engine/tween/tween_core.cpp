/*
 * Turns a playhead position into eased progress and carries a tween from its delay through its
 * loops to completion. Advance and Complete both go through Goto, which takes the start values
 * once, passes the clamped time to the subclass's Seek, then runs the callbacks. A kill only
 * raises a flag, so Goto tests it again after Seek and after the update callback.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tween {

bool TweenCore::IsActive() const {
  if (killed) return false;
  // Inside a sequence the core's own `complete` is ignored, since a later Goto to an earlier
  // position clears it.
  return parent != nullptr ? parent->IsActive() : !complete;
}

bool TweenCore::IsPlaying() const {
  if (!IsActive()) return false;
  return parent != nullptr ? parent->IsPlaying() : !paused;
}

double TweenCore::FullDuration() const {
  const double cycle = std::max(0.0, CycleDuration());
  if (loops < 0) return cycle > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return cycle * std::max(1, loops);
}

float TweenCore::EasedProgress(double t) const {
  const double cycle = CycleDuration();
  const double full = FullDuration();
  double index = 0;
  double fraction = 1.0;
  if (cycle <= 0) {
    index = std::max(1, loops) - 1;
  } else if (t >= full) {
    // With a cycle of 2 and 3 loops, t = 6 would otherwise give index 3 and fraction 0, a jump
    // back to the start.
    index = std::max(1, loops) - 1;
  } else {
    index = std::floor(t / cycle);
    fraction = (t - index * cycle) / cycle;
  }
  // Odd loops run backwards: a cycle of 2 at t = 2.5 gives index 1, fraction 0.25, mirrored to
  // 0.75.
  if (loopType == LoopType::Yoyo && std::fmod(index, 2.0) == 1.0) fraction = 1.0 - fraction;
  return Evaluate(ease, static_cast<float>(fraction), easeParam);
}

void TweenCore::Goto(double pos, bool fireCallbacks) {
  if (killed) return;
  if (TargetDead()) {
    killed = diedWithTarget = true;  // dies silently: no setter, no callbacks
    return;
  }
  position = pos;
  if (!started) {
    if (pos < delay) return;
    started = true;
    OnStart();
    // Must follow OnStart, which sets the values Distance measures; a distance of 10 at speed 5
    // becomes 2 seconds.
    if (speedBased && parent == nullptr) {
      const double distance = Distance();
      if (distance >= 0) duration = duration > 0 ? static_cast<float>(distance / duration) : 0.0f;
    }
  }
  const double t = std::clamp(pos - delay, 0.0, FullDuration());
  Seek(t, fireCallbacks);
  if (killed) return;
  if (fireCallbacks) onUpdate.Run();
  if (killed) return;
  // Measured again: a callback may have lengthened a sequence.
  const bool atEnd = t >= FullDuration();
  if (atEnd && !complete) {
    // Set before the callback runs, so a Complete() called from inside it returns at once.
    complete = true;
    if (fireCallbacks) onComplete.Run();
  } else if (!atEnd) {
    complete = false;
  }
}

void TweenCore::Complete() {
  if (killed || complete || parent != nullptr) return;
  if (loops < 0) {
    // Endless: the loop under way becomes the last one.
    const double cycle = CycleDuration();
    const double t = std::max(0.0, position - delay);
    // With a cycle of 2 and t = 5 this gives 3 loops, so the jump below lands on 6.
    loops = cycle > 0 ? static_cast<int>(std::floor(t / cycle)) + 1 : 1;
  }
  Goto(Span(), true);
  // A speed-based tween learns its length only as it starts.
  if (!killed && !complete) Goto(Span(), true);
}

}  // namespace engine::tween
