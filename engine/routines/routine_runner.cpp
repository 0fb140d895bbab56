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
  entries_.emplace(id, std::make_unique<Entry>(&owner, std::move(routine)));
  order_.push_back(id);
  owner.routines_.push_back(id);
  Run(id, true);
  return {id};
}

void RoutineRunner::Run(std::uint64_t id, bool first) {
  Entry* e = Find(id);
  if (e == nullptr) return;
  if (first) {
    e->chain.Begin(clock_);
  } else {
    e->chain.Resume(clock_);
  }
  if (e->owner == nullptr) {
    entries_.erase(id);
  } else if (e->chain.finished()) {
    Remove(id);
  }
}

RoutineRunner::Entry* RoutineRunner::Find(std::uint64_t id) const {
  auto it = entries_.find(id);
  return it == entries_.end() ? nullptr : it->second.get();
}

void RoutineRunner::Remove(std::uint64_t id) {
  Entry* e = Find(id);
  if (e == nullptr || e->owner == nullptr) return;
  std::erase(e->owner->routines_, id);
  if (e->chain.running()) {
    e->owner = nullptr;  // Run drops it once its frame has returned
    return;
  }
  entries_.erase(id);
}

void RoutineRunner::Stop(RoutineHandle handle) { Remove(handle.id); }

void RoutineRunner::StopOwnedBy(Component& owner) {
  const std::vector<std::uint64_t> ids = owner.routines_;
  for (std::uint64_t id : ids) Remove(id);
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  const Entry* e = Find(handle.id);
  return e != nullptr && e->owner != nullptr && !e->chain.finished();
}

void RoutineRunner::Resume(ResumePoint point) {
  std::erase_if(order_, [this](std::uint64_t id) { return !entries_.contains(id); });
  const std::vector<std::uint64_t> snapshot = order_;
  for (std::uint64_t id : snapshot) {
    Entry* e = Find(id);
    if (e == nullptr || e->owner == nullptr || !e->chain.Ready(clock_, point)) continue;
    Run(id, false);
  }
}

void RoutineRunner::ResumeTimed() { Resume(ResumePoint::RoutineStep); }

void RoutineRunner::ResumeEndOfFrame() {
  // Routines that ask for the end of the frame while it is being served
  // wait for the next one: the snapshot holds only those waiting now.
  std::vector<std::uint64_t> waiting;
  for (std::uint64_t id : order_) {
    Entry* e = Find(id);
    if (e != nullptr && e->owner != nullptr && e->chain.waitsForEndOfFrame()) waiting.push_back(id);
  }
  for (std::uint64_t id : waiting) {
    Entry* e = Find(id);
    if (e == nullptr || e->owner == nullptr || !e->chain.Ready(clock_, ResumePoint::EndOfFrame)) continue;
    Run(id, false);
  }
}

}  // namespace engine
