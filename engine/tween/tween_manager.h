#pragma once

// TweenManager: the engine service that plays every tween and sequence in
// the frame's tween step (after routines and the scheduler, before
// animation). Kill by target and kill all go through it.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/subsystem.h"

namespace engine {
class Object;
}

namespace engine::tween {

class TweenCore;

class TweenManager final : public Subsystem {
 public:
  /// The running engine's manager, or null when no engine runs.
  static TweenManager* Current();

  /// Plays a new top-level tween or sequence from the next tween step on.
  void Add(std::shared_ptr<TweenCore> core);
  /// Advances every top-level tween and sequence by `dt`, in the order they
  /// were created; tweens created meanwhile first move in the next frame.
  void Tweens(float dt) override;

  /// Kills the tweens and sequences whose target is `target`, and the
  /// tweens of `target` inside sequences; with `complete` the top-level ones
  /// jump to their end and run their completion first.
  void KillTarget(const Object* target, bool complete);
  /// Kills every tween and sequence (completing them first on request).
  void KillAll(bool complete);
  /// Top-level tweens and sequences alive.
  std::size_t ActiveCount() const;

 private:
  std::vector<std::shared_ptr<TweenCore>> cores_;
};

/// Kills the tweens of `target` (see TweenManager::KillTarget); default
/// without completing them.
void Kill(const Object* target, bool complete = false);
/// Kills every tween and sequence; default without completing them.
void KillAll(bool complete = false);

}  // namespace engine::tween
