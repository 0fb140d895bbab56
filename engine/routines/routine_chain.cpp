/*
 * Drives one chain of coroutine frames from wait to wait. Begin and Resume both go through Run,
 * which lets the frames run until they suspend or end and then stamps a newly set wait with the
 * clock. Ready later compares that stamp with the clock to tell whether Resume is due.
 */
#include "engine/routines/routine_chain.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
  LogError("A routine ended with an exception");
  // The chain counts as finished even if its root is not done, so Ready refuses it and Resume does
  // nothing.
  if (chain != nullptr) chain->finished = true;
}

RunningChain::RunningChain(Routine routine) : root_(routine.release()) {
  // The promise points into this object, which therefore must not move.
  if (root_) root_.promise().chain = &state_;
}

RunningChain::~RunningChain() {
  if (root_) root_.destroy();
}

void RunningChain::Begin(const FrameClock& clock) {
  if (root_) Run(clock, root_);
}

void RunningChain::Resume(const FrameClock& clock) {
  if (!finished() && state_.leaf) Run(clock, state_.leaf);
}

void RunningChain::Run(const FrameClock& clock, std::coroutine_handle<> h) {
  // Cleared first, so that a wait left from an earlier run is not stamped again.
  state_.waitChanged = false;
  running_ = true;
  h.resume();
  running_ = false;
  if (root_.done()) state_.finished = true;
  if (state_.waitChanged) {
    state_.waitStart = clock.time;
    state_.waitFrame = clock.frameCount;
  }
}

bool RunningChain::waitsForEndOfFrame() const { return std::holds_alternative<WaitEndOfFrame>(state_.wait); }

WaitKind RunningChain::waitKind() const {
  if (const auto* w = std::get_if<WaitForSeconds>(&state_.wait)) {
    // Kept apart because NaN compares false with everything and would upset a heap ordered by due
    // time.
    return std::isnan(w->seconds) ? WaitKind::Never : WaitKind::Seconds;
  }
  return waitsForEndOfFrame() ? WaitKind::EndOfFrame : WaitKind::Polled;
}

double RunningChain::dueTime() const {
  const auto* w = std::get_if<WaitForSeconds>(&state_.wait);
  // Early by more than Ready's tolerance and any rounding of the sum; Ready
  // decides.
  return w != nullptr ? state_.waitStart + static_cast<double>(w->seconds) - 1e-6 : 0.0;
}

bool RunningChain::Ready(const FrameClock& clock, ResumePoint point) const {
  if (finished()) return false;
  // A wait stamped in frame 10 ends in frame 11 at the earliest, even for zero seconds.
  const bool laterFrame = clock.frameCount > state_.waitFrame;
  return std::visit(
      [&](const auto& w) -> bool {
        using W = std::decay_t<decltype(w)>;
        if constexpr (std::is_same_v<W, WaitEndOfFrame>) {
          return point == ResumePoint::EndOfFrame || (point == ResumePoint::SchedulerPass && laterFrame);
        } else if (point == ResumePoint::EndOfFrame) {
          return false;
        } else if constexpr (std::is_same_v<W, WaitForSeconds>) {
          // A tiny tolerance keeps 30 frames of 1/60 s a full 0.5 s.
          return laterFrame && clock.time - state_.waitStart + 1e-9 >= static_cast<double>(w.seconds);
        } else if constexpr (std::is_same_v<W, WaitUntil>) {
          // An empty condition counts as met.
          return laterFrame && (!w.condition || w.condition());
        } else {
          return laterFrame;
        }
      },
      state_.wait);
}

}  // namespace engine
