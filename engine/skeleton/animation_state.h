#pragma once

// AnimationState: what each track of a skeleton plays, over time.
//
// Events (start, interrupt, end, complete, dispose and user events) are
// queued and drained: when no handler of this state is running they fire
// inside the call that caused them (SetAnimation fires the old entry's
// interrupt, its end when it was never applied, and the new start before
// it returns); raised inside a handler they fire after that handler and
// the other handlers of the same event have run. Handlers run in
// registration order, an entry's own handlers before the state's, and see
// the state as it is at delivery.
//
// - complete: at the end of every pass of a looped entry, once for a
//   non-looped one, while that entry is still current;
// - end: for a replaced entry once it has mixed out (with no mix, at the
//   next Update), at once when it was never applied;
// - dispose: after end, or when a queued entry is dropped unplayed.

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/skeleton/animation_state_data.h"
#include "engine/skeleton/track_entry.h"

namespace engine {

class Skeleton;

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const AnimationStateData> data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  const AnimationStateData& data() const { return *data_; }

  /// Plays the animation on the track at once, replacing what plays there
  /// and dropping what was queued. Unknown names are logged and change
  /// nothing (null is returned).
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
  std::shared_ptr<TrackEntry> SetAnimation(int track, const Animation& animation, bool loop);
  /// Queues the animation after the track's last entry. A delay above 0 is
  /// the time from the start of that entry until this one becomes current;
  /// 0 or less counts back from the end of its duration (of its current
  /// pass when looping). On an empty track it plays at once after `delay`.
  std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
  std::shared_ptr<TrackEntry> AddAnimation(int track, const Animation& animation, bool loop, float delay);
  /// The entry playing on the track, or null.
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  const std::vector<std::shared_ptr<TrackEntry>>& tracks() const { return tracks_; }
  /// Stops every track: current entries end, queued ones are dropped.
  void ClearTracks();
  void ClearTrack(int track);

  /// Advances every track by `dt` seconds (times the state's time scale),
  /// switching to queued entries and raising events.
  void Update(float dt);
  /// Poses the skeleton from every track (local pose; the caller updates
  /// world transforms).
  void Apply(Skeleton& skeleton);

  float timeScale = 1.0f;  ///< speed factor of every track

  /// While held, events wait in the queue (a disabled component raises
  /// nothing); releasing delivers them.
  void set_held(bool held);
  bool held() const { return held_; }

  Event<TrackEntry&> Start;                            ///< any entry became current
  Event<TrackEntry&> Interrupt;                        ///< any entry was replaced
  Event<TrackEntry&> End;                              ///< any entry ended
  Event<TrackEntry&> Complete;                         ///< any entry finished a pass
  Event<TrackEntry&> Dispose;                          ///< any entry was forgotten
  Event<TrackEntry&, const SkeletonEvent&> UserEvent;  ///< a user event passed

 private:
  enum class Kind { Start, Interrupt, End, Complete, Dispose, User };
  struct Pending {
    Kind kind;
    std::shared_ptr<TrackEntry> entry;
    SkeletonEvent event;
  };

  std::shared_ptr<TrackEntry>& Track(int track);
  bool ValidTrack(int track) const;
  const Animation* Find(std::string_view name) const;
  void Queue(Kind kind, const std::shared_ptr<TrackEntry>& entry);
  /// Delivers queued events unless a handler is already running or the
  /// state is held. False when a handler destroyed this state.
  bool Drain();
  void DisposeQueued(TrackEntry& entry);
  void EndMixingChain(const std::shared_ptr<TrackEntry>& from);
  void FinishMixes(TrackEntry& entry, float delta);
  void QueueTimedEvents(const std::shared_ptr<TrackEntry>& entry, float from, float to);
  void ApplyEntry(TrackEntry& entry, Skeleton& skeleton);

  std::shared_ptr<const AnimationStateData> data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  std::deque<Pending> queue_;
  std::shared_ptr<bool> alive_;
  bool draining_ = false;
  bool held_ = false;
};

}  // namespace engine
