#pragma once

// Scheduler: delayed calls and routines tied to no object, each with an
// optional tag. One pass per frame (frame step 6, after the engine
// routines). A call added during a pass runs in a later pass; killing by
// tag or handle works at any time, also from inside the pass, and a killed
// call's callback never runs. Scene loads leave the scheduler alone.
//
// What falls due in a pass runs in the order it was added, calls and
// routines alike. Posting and running a call whose callable fits in a
// PostedCall take no allocation and touch one cache line of its own:
// entries sit in reusable slots, next-pass calls wait in a plain list,
// later ones in a heap of due times, and killed ones are passed over where
// they are filed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/posted_call.h"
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
  RoutineHandle Delay(float seconds, PostedCall callback, std::string tag = {});
  /// Runs a routine up to its first wait now, then resumes it in passes.
  /// End-of-frame waits count as next-pass waits here.
  RoutineHandle Run(Routine routine, std::string tag = {});

  void Kill(RoutineHandle handle);
  void KillAll(std::string_view tag);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t CountTagged(std::string_view tag) const;
  /// Calls and routines still to run.
  std::size_t size() const { return pending_; }

  /// Frame step 6.
  void Pass();

 private:
  /// One delayed call or routine, in one cache line: all that a pass reads
  /// of it. A slot leaves (is no longer pending) when it runs, ends or is
  /// killed, and is freed for reuse once nothing of it runs any more; a
  /// handle carries the slot's generation. Its tag is kept apart, in
  /// `tags_`, and a delayed call's timing in its due-time record.
  struct alignas(64) Slot {
    PostedCall callback;                  // delayed call
    std::unique_ptr<RunningChain> chain;  // or routine
    std::uint64_t order = 0;              // add order; records of an earlier occupant are stale
    std::uint32_t generation = 0;
    bool pending = false;
    bool tagged = false;
    bool dueTimeFiled = false;
  };
  static_assert(sizeof(Slot) == 64, "a slot is one cache line");
  /// Where an entry is filed: the next-pass list, a pass's batch or the
  /// list of routines.
  struct Record {
    std::uint64_t order;
    std::uint32_t slot;
  };
  /// A delayed call in the heap of due times.
  struct DueTime {
    double due;  // a little early: the exact test on start and delay decides
    double start;
    float delay;
    Record record;
  };
  static constexpr std::uint32_t kSlotsPerBlock = 256;

  /// Takes a free slot (and the tag, if there is one).
  std::uint32_t Occupy(std::string& tag);
  std::uint32_t AddSlot();
  Slot& At(std::uint32_t slot) const { return blocks_[slot / kSlotsPerBlock][slot % kSlotsPerBlock]; }
  Slot* Find(RoutineHandle handle);
  const Slot* Find(RoutineHandle handle) const;
  /// Whether the slot is pending with this tag (empty: untagged).
  bool PendingWithTag(std::uint32_t slot, std::string_view tag) const;
  /// The slot a record names, if the record is its current filing.
  Slot* Current(const Record& r) const;
  /// Moves the calls falling due now from the heap to the batch.
  void TakeDueCalls();
  void RunCall(Slot& s, std::uint32_t slot);
  void ResumeRoutine(Slot& s, std::uint32_t slot);
  void Leave(Slot& s);
  /// Leaves the heap of due times, where the slot's record goes stale.
  void LeaveDueTime(Slot& s);
  /// Frees a slot that left, unless its routine's frame is running (then
  /// whoever resumed it frees it); inside a pass, at the pass's end.
  void Release(Slot& s, std::uint32_t slot);
  void Free(Slot& s, std::uint32_t slot);
  void FreeRoutineAndTag(Slot& s, std::uint32_t slot);
  void PushDueTime(const DueTime& d);
  void DropStaleDueTimes();

  const FrameClock& clock_;
  // Slots sit in blocks that never move: running an entry may add others,
  // and a running one must stay where it is.
  std::vector<std::unique_ptr<Slot[]>> blocks_;
  std::uint32_t slotCount_ = 0;
  std::vector<std::string> tags_;  // by slot; empty for an untagged entry
  // Free slots, a stack of the first `freeCount_` entries. It is as long
  // as there are slots, so freeing one never has to grow it.
  std::vector<std::uint32_t> freeSlots_;
  std::uint32_t freeCount_ = 0;
  std::vector<Record> nextPass_;   // calls without delay, in add order
  std::vector<DueTime> dueTimes_;  // min-heap on `due` of the other calls
  std::vector<Record> routines_;   // in add order, asked each pass
  std::vector<Record> batch_;      // what one pass looks at, kept for its capacity
  std::vector<DueTime> notYet_;    // due within the heap's slack but not yet
  std::vector<std::uint32_t> releasedInPass_;
  std::vector<std::uint32_t> killed_;
  std::size_t pending_ = 0;
  std::size_t tagged_ = 0;  // pending entries with a tag
  std::size_t staleDueTimes_ = 0;
  std::uint64_t nextOrder_ = 0;
  bool inPass_ = false;
};

}  // namespace engine
