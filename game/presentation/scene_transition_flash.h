#pragma once

// CSceneTransitionFlash: the Flash overlay kind, whose circle images take
// the transition colour drawn for each flash.

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/presentation/scene_transition_controller.h"

namespace game {

class CSceneTransitionFlash : public CSceneTransitionController {
 public:
  engine::Ref<engine::Image> m_CircleFollowerImg;
  engine::Ref<engine::Image> m_CircleFollowerFadeImg;
  engine::Ref<engine::Image> m_CircleStartImg;
  engine::Ref<engine::Image> m_CircleFadeImg;
  engine::Ref<engine::Image> m_FullCircleImg;

  /// Finds the five circle images below "Layers"; with any one missing,
  /// none is taken.
  void Init();
  /// Tints the five images; nothing until the manager and every image are
  /// known.
  void SetTransitionColor(engine::Color transitionColor);

  void Awake() override { Init(); }

  static void Reflect(engine::TypeBuilder<CSceneTransitionFlash>& t) { t.Base<CSceneTransitionController>(); }
};

}  // namespace game
