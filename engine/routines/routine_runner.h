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

  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Entry(Component* o, Routine r) : owner(o), chain(std::move(r)) {}
    Component* owner;  // null once stopped while its frame was running
    RunningChain chain;
  };
  Entry* Find(std::uint64_t id) const;
  void Remove(std::uint64_t id);
  /// Runs or resumes one entry, then drops it when it ended or was stopped.
  void Run(std::uint64_t id, bool first);
  void Resume(ResumePoint point);

  const FrameClock& clock_;
  std::unordered_map<std::uint64_t, std::unique_ptr<Entry>> entries_;
  std::vector<std::uint64_t> order_;  // start order; may hold ids already gone
  std::uint64_t nextId_ = 0;
};

}  // namespace engine
