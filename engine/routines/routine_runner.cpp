#include "engine/routines/routine_runner.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

RoutineRunner::~RoutineRunner() = default;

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
  const std::uint64_t id = ++nextId_;
  order_.push_back(
      std::make_unique<Entry>(Entry{id, &owner, std::make_unique<RunningChain>(std::move(routine))}));
  Entry& e = *order_.back();
  byId_.emplace(id, &e);
  owner.routines_.push_back(id);
  Run(e, true);
  return {id};
}

void RoutineRunner::Run(Entry& e, bool first) {
  RunningChain& chain = *e.chain;
  if (first) {
    chain.Begin(clock_);
  } else {
    chain.Resume(clock_);
  }
  if (e.owner == nullptr) {
    e.chain.reset();  // stopped while it ran
  } else if (chain.finished()) {
    Remove(e.id);
  }
}

void RoutineRunner::Remove(std::uint64_t id) {
  auto it = byId_.find(id);
  if (it == byId_.end()) return;
  Entry& e = *it->second;
  byId_.erase(it);
  std::erase(e.owner->routines_, id);
  e.owner = nullptr;
  stoppedSome_ = true;
  if (!e.chain->running()) e.chain.reset();  // else Run frees it once its frame has returned
}

void RoutineRunner::Stop(RoutineHandle handle) { Remove(handle.id); }

void RoutineRunner::StopOwnedBy(Component& owner) {
  const std::vector<std::uint64_t> ids = owner.routines_;
  for (std::uint64_t id : ids) Remove(id);
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  auto it = byId_.find(handle.id);
  return it != byId_.end() && !it->second->chain->finished();
}

void RoutineRunner::Compact() {
  if (!stoppedSome_) return;
  stoppedSome_ = false;
  std::erase_if(order_, [](const std::unique_ptr<Entry>& e) { return e->owner == nullptr && !e->chain; });
}

void RoutineRunner::Resume(ResumePoint point) {
  // Routines started during the step wait for the next one. Entries stay in
  // place (stopped ones are only marked) until the compaction after it.
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *order_[i];
    if (e.owner != nullptr && e.chain->Ready(clock_, point)) Run(e, false);
  }
  Compact();
}

void RoutineRunner::ResumeTimed() { Resume(ResumePoint::RoutineStep); }

void RoutineRunner::ResumeEndOfFrame() {
  // Routines that ask for the end of the frame while it is being served
  // wait for the next one: only those waiting now are served.
  std::vector<Entry*> waiting;
  for (const auto& e : order_) {
    if (e->owner != nullptr && e->chain->waitsForEndOfFrame()) waiting.push_back(e.get());
  }
  for (Entry* e : waiting) {
    if (e->owner != nullptr && e->chain->Ready(clock_, ResumePoint::EndOfFrame)) Run(*e, false);
  }
  Compact();
}

}  // namespace engine
