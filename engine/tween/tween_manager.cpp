/*
 * Keeps the list of top-level cores and moves each unpaused one on once per tween step. Kills only
 * set flags on cores; the entries stay in the list until the sweep at the end of the next step.
 * Callbacks run during these loops and may add or kill tweens, so each loop fixes its count
 * beforehand and holds a shared pointer to the core it works on.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/tween/tween_core.h"

namespace engine::tween {
namespace {
const SubsystemRegistration<TweenManager> kRegistration{70};

// A core leaves the manager's list once it finished, died or went into a
// sequence.
bool Gone(const TweenCore& core) { return core.killed || core.complete || core.parent != nullptr; }
}  // namespace

TweenManager* TweenManager::Current() {
  return Engine::running() ? Engine::current().Get<TweenManager>() : nullptr;
}

void TweenManager::Add(std::shared_ptr<TweenCore> core) { cores_.push_back(std::move(core)); }

void TweenManager::Tweens(float dt) {
  // Cores added by a callback land at or beyond this count, so they wait for the next step.
  const std::size_t count = cores_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Held: a callback may add tweens and so move the list.
    const std::shared_ptr<TweenCore> core = cores_[i];
    if (Gone(*core) || core->paused) continue;
    core->Advance(dt);
  }
  // The list shrinks only here, after the loop, which keeps the indices valid while callbacks call
  // KillTarget or KillAll.
  std::erase_if(cores_, [](const std::shared_ptr<TweenCore>& c) { return Gone(*c); });
}

void TweenManager::KillTarget(const Object* target, bool complete) {
  if (target == nullptr) return;
  const ObjectLife* life = target->life().get();
  const std::size_t count = cores_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<TweenCore> core = cores_[i];
    if (Gone(*core)) continue;
    if (core->target.get() == life) {
      // Has to come before the flag is set, because Complete does nothing on a killed core.
      if (complete) core->Complete();
      core->killed = true;
    } else {
      core->KillNested(life);
    }
  }
}

void TweenManager::KillAll(bool complete) {
  const std::size_t count = cores_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<TweenCore> core = cores_[i];
    if (Gone(*core)) continue;
    if (complete) core->Complete();
    // Cores inside a sequence need no visit of their own: their IsActive follows the parent's.
    core->killed = true;
  }
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(cores_.begin(), cores_.end(), [](const auto& c) { return !Gone(*c); }));
}

// Does nothing when no engine runs, as there is no manager then.
void Kill(const Object* target, bool complete) {
  if (TweenManager* m = TweenManager::Current()) m->KillTarget(target, complete);
}

void KillAll(bool complete) {
  if (TweenManager* m = TweenManager::Current()) m->KillAll(complete);
}

}  // namespace engine::tween
