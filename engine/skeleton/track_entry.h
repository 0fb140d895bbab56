#pragma once

// TrackEntry: one animation playing (or queued) on a track of an
// AnimationState. Its events fire before the state's events of the same
// kind; see animation_state.h for when each fires.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/skeleton/animation.h"

namespace engine {

class TrackEntry {
 public:
  TrackEntry(const Animation& animation, int trackIndex, bool looping)
      : loop(looping), animation_(&animation), trackIndex_(trackIndex) {}

  const Animation& animation() const { return *animation_; }
  const std::string& animationName() const { return animation_->name; }
  /// Seconds of one pass of the animation.
  float duration() const { return animation_->duration; }
  int trackIndex() const { return trackIndex_; }

  /// Seconds this entry has played (scaled by its time scale); settable.
  float trackTime() const { return trackTime_; }
  void set_trackTime(float seconds) { trackTime_ = seconds; }
  /// Time within the animation: wrapped into one pass when looping,
  /// held at the end otherwise.
  float AnimationTime() const;
  /// Whether this entry is past the end of a non-looped animation.
  bool IsComplete() const { return !loop && trackTime_ >= duration(); }

  bool loop;               ///< repeat the animation
  float timeScale = 1.0f;  ///< speed factor of this entry (0 freezes it)
  /// Before it is current: the preceding entry's track time at which this
  /// one takes over. Once current: seconds still to wait before it plays.
  float delay() const { return delay_; }
  /// Seconds over which this entry fades in over the one it replaced.
  float mixDuration = 0.0f;
  float mixTime() const { return mixTime_; }

  /// The entry this one is fading in over, or null.
  TrackEntry* mixingFrom() const { return mixingFrom_.get(); }
  /// The entry queued after this one, or null.
  TrackEntry* next() const { return next_.get(); }

  Event<TrackEntry&> Start;                            ///< became current
  Event<TrackEntry&> Interrupt;                        ///< another entry took its place
  Event<TrackEntry&> End;                              ///< no longer current and fully mixed out
  Event<TrackEntry&> Complete;                         ///< reached the end of a pass
  Event<TrackEntry&> Dispose;                          ///< forgotten by the state
  Event<TrackEntry&, const SkeletonEvent&> UserEvent;  ///< a user event of its animation passed

 private:
  friend class AnimationState;
  const Animation* animation_;
  int trackIndex_;
  float trackTime_ = 0.0f;
  float lastTime_ = -1.0f;  // track time at the previous update; -1 before the first
  float delay_ = 0.0f;
  float mixTime_ = 0.0f;
  bool applied_ = false;  // posed at least once
  std::shared_ptr<TrackEntry> mixingFrom_;
  std::shared_ptr<TrackEntry> next_;
  // Animations that finished fading out before this entry was next posed:
  // what only they moved goes back to the setup pose then.
  std::vector<const Animation*> leftBehind_;
};

}  // namespace engine
