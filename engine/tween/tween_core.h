#pragma once

// TweenCore: the running state of one tween or sequence behind the handles
// the game holds. The tween manager owns top-level cores; a sequence owns
// the cores placed in it. Handles only observe (see tween.h for the rules
// the game relies on).

#include <memory>
#include <optional>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_callback.h"

namespace engine::tween {

/// How a looped tween begins its next loop.
enum class LoopType {
  Restart,  ///< jumps back to the start value and plays again
  Yoyo,     ///< plays backwards to the start value, then forwards again
};

class TweenCore {
 public:
  TweenCore() = default;
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings, written through the handles before the tween starts.
  float delay = 0.0f;                     ///< seconds before the start; default 0
  float duration = 0.0f;                  ///< seconds of one loop (units per second while speed-based)
  int loops = 1;                          ///< loops to play; -1 plays for ever; default 1
  LoopType loopType = LoopType::Restart;  ///< how a new loop begins; default Restart
  Ease ease = kDefaultEase;               ///< curve of each loop; default out-quadratic
  std::optional<float> easeParam;         ///< overshoot or flash count; default the curve's own
  bool speedBased = false;                ///< `duration` is a speed, turned into seconds at the start
  bool relative = false;                  ///< the end value is an offset from the start value
  TweenCallback onUpdate;                 ///< after each change of value
  TweenCallback onComplete;               ///< once, when the last loop ends
  std::shared_ptr<ObjectLife> target;     ///< the object it animates; null: none

  // Run-time state.
  bool paused = false;          ///< a paused top-level core does not advance
  bool killed = false;          ///< dead for good, no callbacks
  bool diedWithTarget = false;  ///< killed because a target was destroyed
  bool complete = false;        ///< the last loop has ended
  bool started = false;         ///< the delay has passed and start values are taken
  double position = 0.0;        ///< seconds since it was played, delay included
  TweenCore* parent = nullptr;  ///< the sequence that holds it; null at top level

  /// Whether the target (if any) has been destroyed.
  bool TargetDead() const { return target != nullptr && target->object == nullptr; }
  /// Alive: neither killed nor finished (inside a sequence: while the
  /// sequence is).
  bool IsActive() const;
  bool IsPlaying() const;

  /// Top level: moves the playhead on by `dt` seconds.
  virtual void Advance(float dt) { Goto(position + dt, true); }
  /// Puts the playhead at `pos` seconds since play (delay included), taking
  /// start values on the way past the delay; with `fireCallbacks` the
  /// update, completion and sequence callbacks run.
  void Goto(double pos, bool fireCallbacks);
  /// Jumps to the end (of the current loop, for endless loops) and runs the
  /// completion once.
  void Complete();
  /// Kills the cores of `life` held inside this one (sequences).
  virtual void KillNested(const ObjectLife* /*life*/) {}
  /// A parent sequence has put this core back before its start.
  virtual void OnRewound() {}

  /// Seconds of one loop.
  virtual double CycleDuration() const { return duration; }
  /// Seconds of all loops after the delay; endless: infinity.
  double FullDuration() const;
  /// The whole span a parent sequence reserves for it, delay included.
  double Span() const { return delay + FullDuration(); }

 protected:
  /// Takes the start values (once, when the delay has passed).
  virtual void OnStart() {}
  /// Distance from start to end for speed-based tweens; below 0: not
  /// measurable, the duration stays as given.
  virtual double Distance() const { return -1.0; }
  /// Writes the state at `t` seconds after the delay, in [0, FullDuration()].
  virtual void Seek(double t, bool fireCallbacks) = 0;
  /// Eased progress within the current loop at `t` (yoyo loops mirrored).
  float EasedProgress(double t) const;
};

}  // namespace engine::tween
