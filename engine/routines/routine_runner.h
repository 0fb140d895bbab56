#pragma once

// RoutineRunner: the engine routines of every component. Routines resume in
// the frame's routine step (time and next-frame waits) or after rendering
// (end-of-frame waits), and die with their owner's deactivation or with the
// Destroy call on it or its object (not at the end of that frame), never to
// resume.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/routines/routine_chain.h"

namespace engine {

class Component;
struct FrameClock;

class RoutineRunner {
 public:
  explicit RoutineRunner(const FrameClock& clock) : clock_(clock) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  /// Runs the routine up to its first wait; refused (logged, no handle) when
  /// the owner's object is not active or the owner is being destroyed.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopOwnedBy(Component& owner);
  bool IsRunning(RoutineHandle handle) const;

  /// Frame step 6: routines waiting on time, the next frame or a condition.
  void ResumeTimed();
  /// Frame step 11: routines waiting for the end of the frame, in the order
  /// they were started.
  void ResumeEndOfFrame();

  std::size_t size() const { return byId_.size(); }

 private:
  struct Entry {
    std::uint64_t id;
    Component* owner;                     // null once stopped; the entry goes at the next compaction
    std::unique_ptr<RunningChain> chain;  // freed at the stop unless its frame is running
  };
  /// Runs or resumes one entry, then stops it when it ended.
  void Run(Entry& e, bool first);
  void Remove(std::uint64_t id);
  void Resume(ResumePoint point);
  /// Drops stopped entries whose frames have returned.
  void Compact();

  const FrameClock& clock_;
  std::vector<std::unique_ptr<Entry>> order_;       // start order
  std::unordered_map<std::uint64_t, Entry*> byId_;  // running ones
  std::uint64_t nextId_ = 0;
  bool stoppedSome_ = false;
};

}  // namespace engine
