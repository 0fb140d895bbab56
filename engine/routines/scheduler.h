#pragma once

// Scheduler: delayed calls and routines tied to no object, each with an
// optional tag. One pass per frame (frame step 6, after the engine
// routines). A call added during a pass runs in a later pass; killing by
// tag or handle works at any time, also from inside the pass, and a killed
// call's callback never runs. Scene loads leave the scheduler alone.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/routines/routine_chain.h"

namespace engine {

struct FrameClock;

class Scheduler {
 public:
  explicit Scheduler(const FrameClock& clock) : clock_(clock) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// Runs `callback` in the first pass at least `seconds` after now (0: the
  /// next pass; if called from inside a pass, the one after it).
  RoutineHandle Delay(float seconds, std::function<void()> callback, std::string tag = {});
  /// Runs a routine up to its first wait now, then resumes it in passes.
  /// End-of-frame waits count as next-pass waits here.
  RoutineHandle Run(Routine routine, std::string tag = {});

  void Kill(RoutineHandle handle);
  void KillAll(std::string_view tag);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t CountTagged(std::string_view tag) const;
  std::size_t size() const { return entries_.size(); }

  /// Frame step 6.
  void Pass();

 private:
  struct Entry {
    std::uint64_t id = 0;
    std::string tag;
    std::int64_t addedInPass = -1;  // pass number while inside a pass
    double start = 0.0;
    float delay = 0.0f;
    std::function<void()> callback;       // delayed call
    std::unique_ptr<RunningChain> chain;  // or routine
    bool killed = false;
  };
  /// Entries are kept in id order, so a handle is found by binary search.
  Entry* Find(std::uint64_t id);
  const Entry* Find(std::uint64_t id) const;
  void Drop(std::uint64_t id);

  const FrameClock& clock_;
  std::vector<Entry> entries_;  // in the order added
  std::uint64_t nextId_ = 0;
  std::int64_t pass_ = 0;
  bool inPass_ = false;
};

}  // namespace engine
