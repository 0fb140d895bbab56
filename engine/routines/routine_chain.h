#pragma once

// RunningChain: one started routine (with the routines it awaits), shared
// by the engine's runner and the scheduler: it owns the coroutine frames
// and knows when its innermost wait is over.

#include <memory>

#include "engine/routines/routine.h"

namespace engine {

struct FrameClock;

/// Where in the frame a chain is being considered for resumption. The
/// scheduler's pass treats an end-of-frame wait as a next-frame wait.
enum class ResumePoint { RoutineStep, EndOfFrame, SchedulerPass };

/// What a chain's current wait is made of, for the runner's bookkeeping.
enum class WaitKind {
  Seconds,     ///< falls due at dueTime()
  EndOfFrame,  ///< served after rendering
  Polled,      ///< next frame or a condition: asked every routine step
  Never,       ///< seconds that are not a number: never falls due
};

class RunningChain {
 public:
  explicit RunningChain(Routine routine);
  ~RunningChain();
  RunningChain(RunningChain&&) = delete;
  RunningChain& operator=(RunningChain&&) = delete;

  /// Runs the routine up to its first wait.
  void Begin(const FrameClock& clock);
  /// Whether the current wait is over at this point of the frame.
  bool Ready(const FrameClock& clock, ResumePoint point) const;
  void Resume(const FrameClock& clock);
  bool finished() const { return state_.finished || !root_; }
  bool running() const { return running_; }
  bool waitsForEndOfFrame() const;
  WaitKind waitKind() const;
  /// The game time a seconds wait falls due (a little early, never late).
  double dueTime() const;

 private:
  void Run(const FrameClock& clock, std::coroutine_handle<> h);

  Routine::Handle root_;
  routine_detail::ChainState state_;
  bool running_ = false;
};

}  // namespace engine
