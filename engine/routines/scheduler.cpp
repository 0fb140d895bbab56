#include "engine/routines/scheduler.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Delay(float seconds, std::function<void()> callback, std::string tag) {
  Entry& e = entries_.emplace_back();
  e.id = ++nextId_;
  e.tag = std::move(tag);
  e.addedInPass = inPass_ ? pass_ : -1;
  e.start = clock_.time;
  e.delay = seconds;
  e.callback = std::move(callback);
  return {e.id};
}

RoutineHandle Scheduler::Run(Routine routine, std::string tag) {
  if (!routine.valid()) return {};
  const std::uint64_t id = ++nextId_;
  Entry& e = entries_.emplace_back();
  e.id = id;
  e.tag = std::move(tag);
  e.addedInPass = inPass_ ? pass_ : -1;
  e.chain = std::make_unique<RunningChain>(std::move(routine));
  RunningChain* chain = e.chain.get();
  chain->Begin(clock_);  // may add entries: `e` is not used after this
  const Entry* again = Find(id);
  if (again != nullptr && (again->killed || chain->finished())) Drop(id);
  return {id};
}

Scheduler::Entry* Scheduler::Find(std::uint64_t id) {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                             [](const Entry& e, std::uint64_t wanted) { return e.id < wanted; });
  return it != entries_.end() && it->id == id ? &*it : nullptr;
}

const Scheduler::Entry* Scheduler::Find(std::uint64_t id) const {
  return const_cast<Scheduler*>(this)->Find(id);
}

void Scheduler::Drop(std::uint64_t id) {
  Entry* e = Find(id);
  if (e == nullptr) return;
  if (e->chain && e->chain->running()) {
    e->killed = true;  // erased once its frame has returned
    return;
  }
  entries_.erase(entries_.begin() + (e - entries_.data()));
}

void Scheduler::Kill(RoutineHandle handle) {
  Entry* e = Find(handle.id);
  if (e == nullptr) return;
  e->killed = true;
  if (!inPass_) Drop(handle.id);
}

void Scheduler::KillAll(std::string_view tag) {
  for (Entry& e : entries_) {
    if (e.tag == tag) e.killed = true;
  }
  if (!inPass_) {
    std::erase_if(entries_, [](const Entry& e) { return e.killed && !(e.chain && e.chain->running()); });
  }
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  const Entry* e = Find(handle.id);
  return e != nullptr && !e->killed;
}

std::size_t Scheduler::CountTagged(std::string_view tag) const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [&](const Entry& e) { return !e.killed && e.tag == tag; }));
}

void Scheduler::Pass() {
  ++pass_;
  inPass_ = true;
  // Calls may add entries (and so move them): each is looked up by index
  // again after anything it runs.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (e.killed || e.addedInPass == pass_) continue;
    if (e.chain) {
      if (e.chain->Ready(clock_, ResumePoint::SchedulerPass)) {
        RunningChain* chain = e.chain.get();
        chain->Resume(clock_);
        if (chain->finished()) entries_[i].killed = true;
      }
    } else if (clock_.time - e.start + 1e-9 >= static_cast<double>(e.delay)) {
      std::function<void()> callback = std::move(e.callback);
      e.killed = true;  // a call runs once
      if (callback) callback();
    }
  }
  inPass_ = false;
  std::erase_if(entries_, [](const Entry& e) { return e.killed; });
}

}  // namespace engine
