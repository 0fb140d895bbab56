/*
 * Passes a component's requests on to the running engine's world and routine runner, and works out
 * its state from its own flags and its game object's.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/routines/routine_runner.h"

namespace engine {

Transform* Component::transform() const {
  return gameObject_ != nullptr ? gameObject_->transform() : nullptr;
}

void Component::set_enabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Without a running engine only the flag changes; the routine calls below have no such check and
  // need one running.
  if (Engine::running()) Engine::current().world().NotifyEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !pendingDestroy_ && gameObject_ != nullptr &&
         gameObject_->activeInHierarchy() && !gameObject_->pendingDestroy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::current().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Engine::current().routines().Stop(handle); }

void Component::StopAllRoutines() { Engine::current().routines().StopOwnedBy(*this); }

}  // namespace engine
