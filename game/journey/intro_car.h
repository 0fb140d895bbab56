#pragma once

// IntroCar: the intro scene. The title animation plays, then the play
// button shows; the play button (or, after the first second, a tap on the
// intro, optionally a double tap) fades into the menu. Once the menu has
// been asked for, every further request is dropped.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/presentation/skeleton_create_runtime_car.h"

namespace game {

class IntroCar : public engine::Component {
 public:
  /// Seconds after the start before a tap may skip the intro.
  static constexpr float kSkipLockSeconds = 1.0f;

  engine::Ref<SkeletonCreateRuntimeCar> p_SkeletonRuntime;  ///< run-time builder of the intro; may be empty
  engine::Ref<engine::SkeletonComponent> p_intro;           ///< the intro's skeleton animation
  engine::Ref<engine::GameObject> p_btnPlay;                ///< shown when the intro animation completes
  bool p_skipIntro = false;                                 ///< a tap may skip; set 1 s after the start
  bool p_useDoubleClick = false;                            ///< skipping needs two taps within m_delayTime
  float m_delayTime = 0.25f;                                ///< double-tap window, seconds

  float m_lastClickTime = 0.0f;   ///< game clock of the previous skip tap
  bool m_IsLoadingScene = false;  ///< the menu has been asked for

  void OnClickPlay();
  void OnSkipIntro();
  /// Fades into the menu.
  void LoadSceneMenu();
  /// Whether the previous skip tap lies within the double-tap window.
  bool CheckDoubleClick() const;

  void Start() override;

  static void Reflect(engine::TypeBuilder<IntroCar>& t);

 private:
  void HookIntro(engine::SkeletonComponent* intro, bool replay);
  engine::Routine UnlockSkip();
};

}  // namespace game
