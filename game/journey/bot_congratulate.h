#pragma once

// BotCongratulate: a congratulating figure of the puzzle's finish. Shown,
// it slides in from its hidden place (or appears at once), then plays its
// entrance animation and, a moment later, its firework; every completed
// animation hands over to the follow-up loop when one is named.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/foundation/named_enum.h"

PIMBLE_NAMED_ENUM(game::BotCongratulateTypes, SHOW_MOTION, (TRUE, 0), (FALSE, 1));

namespace game {

class BotCongratulate : public engine::Component {
 public:
  using SHOW_MOTION = BotCongratulateTypes::SHOW_MOTION;
  static constexpr float kSlideSeconds = 0.5f;

  engine::Ref<engine::GameObject> p_Effect;    ///< its firework (switched on and played)
  std::string nameAnimStart;                   ///< entrance animation, played once
  std::string nameAnimEnd;                     ///< follow-up animation, looped; may be empty
  float p_TimerActiveFirework = 0.5f;          ///< firework delay after the entrance starts
  SHOW_MOTION showMotion = SHOW_MOTION::TRUE;  ///< TRUE slides in from hidePosition
  engine::Vector3 initPosition;                ///< local position when shown
  engine::Vector3 hidePosition;                ///< local position when hidden
  bool AutoActive = false;                     ///< show at the first frame

  /// Its skeleton, fetched at creation; the skeleton's renderer settings
  /// are its renderer.
  engine::Ref<engine::SkeletonAnimation> m_SkeAnim;

  void ShowEffect();
  void HideEffect();
  void ChangeAnim();
  void Init(engine::Vector3 localPosition);
  void SetSkin(const std::string& name);
  void SetSortingOrder(int order);
  engine::Routine ActiveFirework(float seconds);

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<BotCongratulate>& t);
};

}  // namespace game
