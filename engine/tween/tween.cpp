/*
 * Ties a new core to its target's life and gives it to the current manager, returning a handle.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

namespace engine::tween::detail {

Tween Launch(std::shared_ptr<TweenCore> core, const Object* target) {
  TweenManager* manager = TweenManager::Current();
  if (manager == nullptr) {
    LogWarning("A tween was created with no engine running; it does nothing");
    return {};
  }
  if (target != nullptr) core->target = target->life();
  // Made before the move below, which leaves `core` empty.
  Tween handle{core};
  manager->Add(std::move(core));
  return handle;
}

}  // namespace engine::tween::detail
