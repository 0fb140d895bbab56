#pragma once

// RoutineRunner: the engine routines of every component. Routines resume in
// the frame's routine step (time and next-frame waits) or after rendering
// (end-of-frame waits), and die with their owner's deactivation or with the
// Destroy call on it or its object (not at the end of that frame), never to
// resume.
//
// A routine sleeping on seconds costs nothing per frame: its due time waits
// in a heap, and only the routines falling due, those waiting on the next
// frame or a condition, and (after rendering) those waiting for the end of
// the frame are looked at, always in the order they were started.

#include <cstdint>
#include <deque>
#include <memory>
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

  std::size_t size() const { return running_; }

 private:
  /// One routine. Slots are reused; a handle carries the slot's generation,
  /// so a stale handle never reaches a later routine.
  struct Slot {
    Component* owner = nullptr;           // null: free, or stopped while its frame runs
    std::unique_ptr<RunningChain> chain;  // freed at the stop unless its frame is running
    std::uint64_t startOrder = 0;
    std::uint64_t wait = 0;  // number of the current wait; records of older ones are stale
    std::uint32_t generation = 0;
    bool dueTimeFiled = false;  // its current wait's due time is in the heap
  };
  /// Where a routine's current wait is filed.
  struct WaitRecord {
    double due;  // seconds waits only
    std::uint64_t startOrder;
    std::uint64_t wait;
    std::uint32_t slot;
  };

  static std::uint64_t HandleId(std::uint32_t slot, std::uint32_t generation);
  Slot* Find(RoutineHandle handle);
  const Slot* Find(RoutineHandle handle) const;
  bool Current(const WaitRecord& r) const;
  /// Runs or resumes the routine in a slot, then files its next wait or
  /// frees the slot.
  void Run(std::uint32_t slot, bool first);
  void FileWait(std::uint32_t slot);
  void Refile(const WaitRecord& r);
  void PushDueTime(const WaitRecord& r);
  void Remove(RoutineHandle handle);
  void Free(std::uint32_t slot);
  void DropStaleDueTimes();

  const FrameClock& clock_;
  std::deque<Slot> slots_;  // a deque: resuming may start routines, and a running slot must not move
  std::vector<std::uint32_t> freeSlots_;
  std::vector<WaitRecord> dueTimes_;  // min-heap on `due`
  std::vector<WaitRecord> polled_;
  std::vector<WaitRecord> endOfFrame_;
  std::vector<WaitRecord> batch_;  // the records a step looks at, kept for its capacity
  std::size_t running_ = 0;
  std::size_t staleDueTimes_ = 0;
  std::uint64_t nextStartOrder_ = 0;
  std::uint64_t nextWait_ = 0;
};

}  // namespace engine
