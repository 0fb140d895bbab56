#pragma once

// EffectStarData: one star of a star effect (the puzzle's finish): shown
// when its manager says so, it replays its skeleton animation with a pause
// between runs until stopped.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_animation.h"

namespace game {

class EffectStarData : public engine::Component {
 public:
  engine::Ref<engine::GameObject> effectStar;      ///< object switched on to show the star
  engine::Ref<engine::SkeletonAnimation> skeAnim;  ///< the star's skeleton
  float delayActive = 0.0f;                        ///< seconds from the manager's start to showing
  float delayLoop = 0.0f;                          ///< seconds of pause between runs
  std::string LoopAnimName;                        ///< animation replayed after each run
  bool Stop = false;                               ///< no further replays

  void ActiveEffect();
  void StopEffect() { Stop = true; }

  void Start() override;

  static void Reflect(engine::TypeBuilder<EffectStarData>& t);
};

}  // namespace game
