#pragma once

// SequenceCore: a timeline of tweens and callbacks placed at times. The
// playhead visits the timeline in time order going forwards (and in reverse
// order going backwards in a yoyo loop), so each child takes its start
// values when the playhead reaches it.

#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine::tween {

class SequenceCore final : public TweenCore {
 public:
  /// Places `child` at `at` seconds; the sequence owns it from now on. A
  /// child that already belongs to a sequence, is no longer alive, or is
  /// this sequence is refused with a log line.
  void Insert(double at, std::shared_ptr<TweenCore> child);
  /// After everything placed so far.
  void Append(std::shared_ptr<TweenCore> child) { Insert(length_, std::move(child)); }
  /// At the time of the child placed last.
  void Join(std::shared_ptr<TweenCore> child) { Insert(lastStart_, std::move(child)); }
  void InsertCallback(double at, TweenCallback callback);
  void AppendCallback(TweenCallback callback) { InsertCallback(length_, std::move(callback)); }
  /// Lengthens the timeline by `seconds` of nothing.
  void AppendInterval(double seconds);

  /// An empty sequence waits for its first child instead of finishing.
  void Advance(float dt) override;
  void KillNested(const ObjectLife* life) override;
  double CycleDuration() const override { return length_; }

 protected:
  void Seek(double t, bool fireCallbacks) override;

 private:
  struct Entry {
    double at = 0.0;                   ///< seconds into the timeline
    std::shared_ptr<TweenCore> child;  ///< a tween or sequence; null for a callback
    TweenCallback callback;            ///< run when the playhead passes `at` going forwards
    bool fired = false;                ///< the callback ran in this loop
  };

  void Place(Entry entry);
  bool IsAncestor(const TweenCore* core) const;
  /// Moves a child's playhead, or kills this sequence silently when the
  /// child's target has died. False when this sequence died meanwhile.
  bool Touch(TweenCore& child, double pos, bool fireCallbacks);
  /// Moves the playhead within one loop from `from` to `to` (timeline
  /// seconds; `from` below 0: the loop is just beginning).
  void Pass(double from, double to, bool fireCallbacks);
  /// Puts every child back to its start value, last child first.
  void Rewind();
  void OnRewound() override { Rewind(); }

  std::vector<Entry> entries_;  // sorted by time, stable
  std::vector<Entry> pending_;  // placed while the playhead runs; merged after
  double length_ = 0.0;
  double lastStart_ = 0.0;
  double playhead_ = -1.0;  // seconds after the delay at the last Seek; below 0 before
  bool seeking_ = false;
};

}  // namespace engine::tween
