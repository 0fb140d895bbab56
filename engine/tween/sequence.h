#pragma once

// Sequence: tweens and callbacks laid out on a timeline and played as one.
//
// - Placing: Append puts a tween after everything placed so far, Join at
//   the time of the tween placed last, Insert at a time; AppendInterval adds
//   empty time; AppendCallback / InsertCallback run a function when the
//   playhead passes their time going forwards. Set a tween up (loops,
//   delay, ease) before placing it; its endless loops count as one; its own
//   pause and speed-based settings are ignored.
// - Start values: each child takes them when the playhead first reaches it,
//   so a child starts from where the one before it left the value.
// - Running sequences: appending to a sequence that is playing places the
//   child after the current last child's end, and the sequence plays on
//   into it. An empty sequence waits (its playhead does not move) until its
//   first child arrives, so it can be created first and filled later.
// - Loops: a Restart loop puts every child back to its start value (last
//   child first) and plays again; a Yoyo loop plays the timeline backwards.
// - Pause stops the playhead, Play resumes it; Kill stops everything with
//   no further callbacks. A sequence dies silently when its playhead
//   reaches a tween whose target was destroyed.

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_controls.h"

namespace engine::tween {

class Sequence : public TweenControls<Sequence, SequenceCore> {
 public:
  /// An empty handle: every call does nothing.
  Sequence() = default;
  explicit Sequence(std::weak_ptr<SequenceCore> core) : TweenControls(std::move(core)) {}

  /// A new, empty sequence, playing (see above: it waits for its first
  /// child).
  static Sequence Create();

  Sequence& Append(const Tween& child);
  Sequence& Join(const Tween& child);
  /// Places `child` at `seconds` into the timeline.
  Sequence& Insert(float seconds, const Tween& child);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn, const Object* owner = nullptr);
  Sequence& InsertCallback(float seconds, std::function<void()> fn, const Object* owner = nullptr);

  /// The same sequence as a tween handle, to place it in another sequence.
  operator Tween() const {
    return Tween(std::weak_ptr<TweenCore>(core()));
  }  // NOLINT(google-explicit-constructor)
};

}  // namespace engine::tween
