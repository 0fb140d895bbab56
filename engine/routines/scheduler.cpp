#include "engine/routines/scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/routines/slot_handle.h"

namespace engine {
namespace {

using routine_detail::GenerationOf;
using routine_detail::MakeSlotHandle;
using routine_detail::SlotOf;

constexpr auto kDueLater = [](const auto& a, const auto& b) { return a.due > b.due; };
constexpr auto kAddedEarlier = [](const auto& a, const auto& b) { return a.order < b.order; };

}  // namespace

Scheduler::~Scheduler() = default;

// The steps every call goes through are inline and keep their rare
// branches out of line, small enough to be folded into posting and into
// the pass.
std::uint32_t Scheduler::AddSlot() {
  if (slotCount_ % kSlotsPerBlock == 0) blocks_.push_back(std::make_unique<Slot[]>(kSlotsPerBlock));
  tags_.emplace_back();
  freeSlots_.push_back(0);
  return slotCount_++;
}

inline std::uint32_t Scheduler::Occupy(std::string& tag) {
  const std::uint32_t slot = freeCount_ == 0 ? AddSlot() : freeSlots_[--freeCount_];
  Slot& s = At(slot);
  s.order = ++nextOrder_;
  s.pending = true;
  ++pending_;
  if (!tag.empty()) {
    tags_[slot] = std::move(tag);
    s.tagged = true;
    ++tagged_;
  }
  return slot;
}

RoutineHandle Scheduler::Delay(float seconds, PostedCall callback, std::string tag) {
  const std::uint32_t slot = Occupy(tag);
  Slot& s = At(slot);
  s.callback = std::move(callback);
  const Record r{s.order, slot};
  if (seconds <= 0.0f) {
    nextPass_.push_back(r);
  } else if (!std::isnan(seconds)) {
    // Early by more than the exact test's tolerance; the test decides.
    const double start = clock_.time;
    PushDueTime({start + static_cast<double>(seconds) - 1e-6, start, seconds, r});
  }
  return MakeSlotHandle(slot, s.generation);
}

RoutineHandle Scheduler::Run(Routine routine, std::string tag) {
  if (!routine.valid()) return {};
  const std::uint32_t slot = Occupy(tag);
  Slot& s = At(slot);
  s.chain = std::make_unique<RunningChain>(std::move(routine));
  routines_.push_back({s.order, slot});
  const RoutineHandle handle = MakeSlotHandle(slot, s.generation);
  s.chain->Begin(clock_);  // may add entries, but a slot never moves
  if (s.pending && s.chain->finished()) Leave(s);
  if (!s.pending) Free(s, slot);
  return handle;
}

Scheduler::Slot* Scheduler::Find(RoutineHandle handle) {
  const std::uint64_t slot = SlotOf(handle);
  if (slot >= slotCount_) return nullptr;
  Slot& s = At(static_cast<std::uint32_t>(slot));
  return s.generation == GenerationOf(handle) ? &s : nullptr;
}

const Scheduler::Slot* Scheduler::Find(RoutineHandle handle) const {
  return const_cast<Scheduler*>(this)->Find(handle);
}

inline Scheduler::Slot* Scheduler::Current(const Record& r) const {
  Slot& s = At(r.slot);
  return s.pending && s.order == r.order ? &s : nullptr;
}

inline void Scheduler::Leave(Slot& s) {
  s.pending = false;
  --pending_;
  if (s.tagged) --tagged_;
  if (s.dueTimeFiled) LeaveDueTime(s);
}

void Scheduler::LeaveDueTime(Slot& s) {
  s.dueTimeFiled = false;
  ++staleDueTimes_;
  DropStaleDueTimes();
}

void Scheduler::Release(Slot& s, std::uint32_t slot) {
  if (s.chain && s.chain->running()) return;
  if (inPass_) {
    releasedInPass_.push_back(slot);
  } else {
    Free(s, slot);
  }
}

inline void Scheduler::Free(Slot& s, std::uint32_t slot) {
  // What it held goes before the slot is free: its destructors may post.
  s.callback.Reset();
  if (s.chain || s.tagged) FreeRoutineAndTag(s, slot);
  ++s.generation;
  freeSlots_[freeCount_++] = slot;
}

void Scheduler::FreeRoutineAndTag(Slot& s, std::uint32_t slot) {
  s.chain.reset();
  if (s.tagged) {
    tags_[slot].clear();
    s.tagged = false;
  }
}

void Scheduler::PushDueTime(const DueTime& d) {
  At(d.record.slot).dueTimeFiled = true;
  dueTimes_.push_back(d);
  std::push_heap(dueTimes_.begin(), dueTimes_.end(), kDueLater);
}

void Scheduler::DropStaleDueTimes() {
  // Killed calls leave their due times behind; once they are most of the
  // heap it is rebuilt, so posting and killing long delays cannot grow it.
  if (staleDueTimes_ < 64 || staleDueTimes_ * 2 < dueTimes_.size()) return;
  std::erase_if(dueTimes_, [this](const DueTime& d) { return Current(d.record) == nullptr; });
  std::make_heap(dueTimes_.begin(), dueTimes_.end(), kDueLater);
  staleDueTimes_ = 0;
}

void Scheduler::Kill(RoutineHandle handle) {
  Slot* s = Find(handle);
  if (s == nullptr || !s->pending) return;
  Leave(*s);
  Release(*s, static_cast<std::uint32_t>(SlotOf(handle)));
}

void Scheduler::KillAll(std::string_view tag) {
  if (!tag.empty() && tagged_ == 0) return;
  // All leave before any is freed, as freeing may run destructors.
  killed_.clear();
  for (std::uint32_t slot = 0; slot < slotCount_; ++slot) {
    if (PendingWithTag(slot, tag)) killed_.push_back(slot);
  }
  for (const std::uint32_t slot : killed_) Leave(At(slot));
  for (const std::uint32_t slot : killed_) Release(At(slot), slot);
}

bool Scheduler::PendingWithTag(std::uint32_t slot, std::string_view tag) const {
  return At(slot).pending && tags_[slot] == tag;
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  const Slot* s = Find(handle);
  return s != nullptr && s->pending;
}

std::size_t Scheduler::CountTagged(std::string_view tag) const {
  if (!tag.empty() && tagged_ == 0) return 0;
  std::size_t count = 0;
  for (std::uint32_t slot = 0; slot < slotCount_; ++slot) {
    if (PendingWithTag(slot, tag)) ++count;
  }
  return count;
}

void Scheduler::TakeDueCalls() {
  while (!dueTimes_.empty() && dueTimes_.front().due <= clock_.time) {
    std::pop_heap(dueTimes_.begin(), dueTimes_.end(), kDueLater);
    const DueTime d = dueTimes_.back();
    dueTimes_.pop_back();
    Slot* s = Current(d.record);
    if (s == nullptr) {
      if (staleDueTimes_ > 0) --staleDueTimes_;
    } else if (clock_.time - d.start + 1e-9 >= static_cast<double>(d.delay)) {
      s->dueTimeFiled = false;
      batch_.push_back(d.record);
    } else {
      notYet_.push_back(d);
    }
  }
  for (const DueTime& d : notYet_) PushDueTime(d);
  notYet_.clear();
}

inline void Scheduler::RunCall(Slot& s, std::uint32_t slot) {
  Leave(s);              // a call runs once
  s.callback.RunOnce();  // its captures go right after it ran
  Free(s, slot);
}

void Scheduler::ResumeRoutine(Slot& s, std::uint32_t slot) {
  if (!s.chain->Ready(clock_, ResumePoint::SchedulerPass)) return;
  s.chain->Resume(clock_);
  if (s.pending && s.chain->finished()) Leave(s);
  if (!s.pending) releasedInPass_.push_back(slot);
}

void Scheduler::Pass() {
  inPass_ = true;
  // The batch is fixed before anything runs, so what is added during the
  // pass waits for the next one.
  batch_.clear();
  batch_.swap(nextPass_);
  const std::size_t posted = batch_.size();
  TakeDueCalls();
  const std::size_t due = batch_.size() - posted;
  std::size_t kept = 0;
  for (const Record& r : routines_) {
    if (Current(r) == nullptr) continue;
    routines_[kept++] = r;
    batch_.push_back(r);
  }
  routines_.resize(kept);
  const int sources = (posted > 0 ? 1 : 0) + (due > 0 ? 1 : 0) + (kept > 0 ? 1 : 0);
  if (sources > 1 || due > 1) std::sort(batch_.begin(), batch_.end(), kAddedEarlier);
  for (const Record& r : batch_) {
    Slot* s = Current(r);
    if (s == nullptr) continue;  // killed earlier in the pass
    if (s->chain) {
      ResumeRoutine(*s, r.slot);
    } else {
      RunCall(*s, r.slot);
    }
  }
  inPass_ = false;
  for (const std::uint32_t slot : releasedInPass_) Free(At(slot), slot);
  releasedInPass_.clear();
}

}  // namespace engine
