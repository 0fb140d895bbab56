#include "engine/routines/routine_runner.h"

#include <algorithm>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routines/slot_handle.h"

namespace engine {
namespace {

constexpr auto kDueLater = [](const auto& a, const auto& b) { return a.due > b.due; };
constexpr auto kStartedEarlier = [](const auto& a, const auto& b) { return a.startOrder < b.startOrder; };

}  // namespace

RoutineRunner::~RoutineRunner() = default;

std::uint64_t RoutineRunner::HandleId(std::uint32_t slot, std::uint32_t generation) {
  return routine_detail::MakeSlotHandle(slot, generation).id;
}

RoutineRunner::Slot* RoutineRunner::Find(RoutineHandle handle) {
  const std::uint64_t index = routine_detail::SlotOf(handle);
  if (index >= slots_.size()) return nullptr;
  Slot& s = slots_[index];
  return s.owner != nullptr && s.generation == routine_detail::GenerationOf(handle) ? &s : nullptr;
}

const RoutineRunner::Slot* RoutineRunner::Find(RoutineHandle handle) const {
  return const_cast<RoutineRunner*>(this)->Find(handle);
}

bool RoutineRunner::Current(const WaitRecord& r) const {
  const Slot& s = slots_[r.slot];
  return s.owner != nullptr && s.wait == r.wait;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
  GameObject* go = owner.gameObject();
  if (go == nullptr || !go->activeInHierarchy()) {
    LogError("Routine not started: object '{}' is inactive", go != nullptr ? go->name() : "");
    return {};
  }
  if (owner.pendingDestroy_ || go->pendingDestroy()) {
    // It could never resume, and its owner is freed at the end of the frame.
    LogWarning("Routine not started: object '{}' is being destroyed", go->name());
    return {};
  }
  if (!routine.valid()) return {};
  std::uint32_t slot = 0;
  if (freeSlots_.empty()) {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  Slot& s = slots_[slot];
  s.owner = &owner;
  s.chain = std::make_unique<RunningChain>(std::move(routine));
  s.startOrder = ++nextStartOrder_;
  ++running_;
  const RoutineHandle handle{HandleId(slot, s.generation)};
  owner.routines_.push_back(handle.id);
  Run(slot, true);
  return handle;
}

void RoutineRunner::Run(std::uint32_t slot, bool first) {
  Slot& s = slots_[slot];
  RunningChain& chain = *s.chain;
  if (first) {
    chain.Begin(clock_);
  } else {
    chain.Resume(clock_);
  }
  if (s.owner == nullptr) {
    Free(slot);  // stopped while it ran
  } else if (chain.finished()) {
    Remove({HandleId(slot, s.generation)});
  } else {
    FileWait(slot);
  }
}

void RoutineRunner::FileWait(std::uint32_t slot) {
  Slot& s = slots_[slot];
  s.wait = ++nextWait_;
  const WaitRecord r{s.chain->dueTime(), s.startOrder, s.wait, slot};
  switch (s.chain->waitKind()) {
    case WaitKind::Seconds:
      PushDueTime(r);
      break;
    case WaitKind::EndOfFrame:
      endOfFrame_.push_back(r);
      break;
    case WaitKind::Polled:
      polled_.push_back(r);
      break;
    case WaitKind::Never:
      break;
  }
}

void RoutineRunner::Refile(const WaitRecord& r) {
  if (slots_[r.slot].chain->waitKind() == WaitKind::Seconds) {
    PushDueTime(r);
  } else {
    polled_.push_back(r);
  }
}

void RoutineRunner::PushDueTime(const WaitRecord& r) {
  slots_[r.slot].dueTimeFiled = true;
  dueTimes_.push_back(r);
  std::push_heap(dueTimes_.begin(), dueTimes_.end(), kDueLater);
}

void RoutineRunner::Remove(RoutineHandle handle) {
  Slot* s = Find(handle);
  if (s == nullptr) return;
  std::erase(s->owner->routines_, handle.id);
  s->owner = nullptr;
  --running_;
  if (std::exchange(s->dueTimeFiled, false)) ++staleDueTimes_;
  const auto slot = static_cast<std::uint32_t>(routine_detail::SlotOf(handle));
  if (!s->chain->running()) Free(slot);  // else Run frees it once its frame has returned
  DropStaleDueTimes();
}

void RoutineRunner::Free(std::uint32_t slot) {
  Slot& s = slots_[slot];
  s.chain.reset();
  ++s.generation;
  freeSlots_.push_back(slot);
}

void RoutineRunner::DropStaleDueTimes() {
  // Stopped routines leave their due times behind; once they are most of
  // the heap it is rebuilt, so starting and stopping long waits cannot grow it.
  if (staleDueTimes_ < 64 || staleDueTimes_ * 2 < dueTimes_.size()) return;
  std::erase_if(dueTimes_, [this](const WaitRecord& r) { return !Current(r); });
  std::make_heap(dueTimes_.begin(), dueTimes_.end(), kDueLater);
  staleDueTimes_ = 0;
}

void RoutineRunner::Stop(RoutineHandle handle) { Remove(handle); }

void RoutineRunner::StopOwnedBy(Component& owner) {
  const std::vector<std::uint64_t> ids = owner.routines_;
  for (std::uint64_t id : ids) Remove({id});
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  const Slot* s = Find(handle);
  return s != nullptr && !s->chain->finished();
}

void RoutineRunner::ResumeTimed() {
  // The routines that may be ready: those falling due now and every polled
  // one. Routines started or waiting anew during the step wait for the next.
  batch_.clear();
  while (!dueTimes_.empty() && dueTimes_.front().due <= clock_.time) {
    std::pop_heap(dueTimes_.begin(), dueTimes_.end(), kDueLater);
    const WaitRecord r = dueTimes_.back();
    dueTimes_.pop_back();
    if (Current(r)) {
      slots_[r.slot].dueTimeFiled = false;
      batch_.push_back(r);
    } else if (staleDueTimes_ > 0) {
      --staleDueTimes_;
    }
  }
  for (const WaitRecord& r : polled_) {
    if (Current(r)) batch_.push_back(r);
  }
  polled_.clear();
  std::sort(batch_.begin(), batch_.end(), kStartedEarlier);
  // Resuming files new waits elsewhere; the batch itself does not change.
  for (const WaitRecord& r : batch_) {
    if (!Current(r)) continue;  // stopped by a routine resumed before it
    if (slots_[r.slot].chain->Ready(clock_, ResumePoint::RoutineStep)) {
      Run(r.slot, false);
    } else {
      Refile(r);
    }
  }
}

void RoutineRunner::ResumeEndOfFrame() {
  // Routines that ask for the end of the frame while it is being served
  // wait for the next one: only those waiting now are served.
  batch_.clear();
  batch_.swap(endOfFrame_);
  std::sort(batch_.begin(), batch_.end(), kStartedEarlier);
  for (const WaitRecord& r : batch_) {
    if (Current(r) && slots_[r.slot].chain->Ready(clock_, ResumePoint::EndOfFrame)) Run(r.slot, false);
  }
}

}  // namespace engine
