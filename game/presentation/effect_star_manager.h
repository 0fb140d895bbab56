#pragma once

// EffectStarManager: shows its stars one after another, each after its own
// delay, and stops them all on request.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/presentation/effect_star_data.h"

namespace game {

class EffectStarManager : public engine::Component {
 public:
  std::vector<engine::Ref<EffectStarData>> effectStars;  ///< the stars, each with its delay

  /// No star replays any more.
  void StopEffect();

  void Start() override;

  static void Reflect(engine::TypeBuilder<EffectStarManager>& t) {
    t.Field("effectStars", &EffectStarManager::effectStars, "the stars, each with its delay")
        .Method("StopEffect", &EffectStarManager::StopEffect);
  }
};

}  // namespace game
