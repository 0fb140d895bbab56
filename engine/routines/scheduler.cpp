#include "engine/routines/scheduler.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Delay(float seconds, std::function<void()> callback, std::string tag) {
  const std::uint64_t id = ++nextId_;
  Entry e;
  e.tag = std::move(tag);
  e.addedInPass = inPass_ ? pass_ : -1;
  e.start = clock_.time;
  e.delay = seconds;
  e.callback = std::move(callback);
  entries_.emplace(id, std::move(e));
  order_.push_back(id);
  return {id};
}

RoutineHandle Scheduler::Run(Routine routine, std::string tag) {
  if (!routine.valid()) return {};
  const std::uint64_t id = ++nextId_;
  Entry e;
  e.tag = std::move(tag);
  e.addedInPass = inPass_ ? pass_ : -1;
  e.chain = std::make_unique<RunningChain>(std::move(routine));
  RunningChain* chain = e.chain.get();
  entries_.emplace(id, std::move(e));
  order_.push_back(id);
  chain->Begin(clock_);
  auto it = entries_.find(id);
  if (it != entries_.end() && (it->second.killed || chain->finished())) Drop(id);
  return {id};
}

void Scheduler::Drop(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  if (it->second.chain && it->second.chain->running()) {
    it->second.killed = true;  // erased once its frame has returned
    return;
  }
  entries_.erase(it);
}

void Scheduler::Kill(RoutineHandle handle) {
  auto it = entries_.find(handle.id);
  if (it == entries_.end()) return;
  it->second.killed = true;
  if (!inPass_) Drop(handle.id);
}

void Scheduler::KillAll(std::string_view tag) {
  for (auto& [id, e] : entries_) {
    if (e.tag == tag) e.killed = true;
  }
  if (!inPass_) {
    std::vector<std::uint64_t> dead;
    for (auto& [id, e] : entries_) {
      if (e.killed) dead.push_back(id);
    }
    for (std::uint64_t id : dead) Drop(id);
  }
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  auto it = entries_.find(handle.id);
  return it != entries_.end() && !it->second.killed;
}

std::size_t Scheduler::CountTagged(std::string_view tag) const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& kv) {
    return !kv.second.killed && kv.second.tag == tag;
  }));
}

void Scheduler::Pass() {
  ++pass_;
  inPass_ = true;
  std::erase_if(order_, [this](std::uint64_t id) { return !entries_.contains(id); });
  const std::vector<std::uint64_t> snapshot = order_;
  for (std::uint64_t id : snapshot) {
    auto it = entries_.find(id);
    if (it == entries_.end() || it->second.killed || it->second.addedInPass == pass_) continue;
    Entry& e = it->second;
    if (e.chain) {
      if (e.chain->Ready(clock_, ResumePoint::SchedulerPass)) {
        RunningChain* chain = e.chain.get();
        chain->Resume(clock_);
        auto again = entries_.find(id);
        if (again != entries_.end() && chain->finished()) again->second.killed = true;
      }
    } else if (clock_.time - e.start + 1e-9 >= static_cast<double>(e.delay)) {
      std::function<void()> callback = std::move(e.callback);
      e.killed = true;  // a call runs once
      if (callback) callback();
    }
  }
  inPass_ = false;
  std::vector<std::uint64_t> dead;
  for (auto& [id, e] : entries_) {
    if (e.killed) dead.push_back(id);
  }
  for (std::uint64_t id : dead) entries_.erase(id);
}

}  // namespace engine
