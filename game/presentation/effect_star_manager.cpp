/*
 * Schedules the showing of every star at once, so each delay counts from the manager's start:
 * delays of 0.5 and 0.8 put the stars 0.3 seconds apart.
 */
#include "game/presentation/effect_star_manager.h"

#include "game/foundation/game_utils.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(EffectStarManager);

void EffectStarManager::Start() {
  for (const auto& star : effectStars) {
    if (!star) continue;
    engine::Ref<EffectStarData> target = star;
    GameUtils::DelayCallBack(*this, star->delayActive, [target] {
      if (target) target->ActiveEffect();
    });
  }
}

void EffectStarManager::StopEffect() {
  for (const auto& star : effectStars) {
    if (star) star->StopEffect();
  }
}

}  // namespace game
