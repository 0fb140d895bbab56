#pragma once

// DrekAndBoughs_Crane: the DREK and TANSU figures of the crane scene.
// Once their item is lifted they play a short chain and walk off: DREK
// rises, dances, turns 2.3 s later and runs away; TANSU celebrates and
// leaves 2.85 s after her first loop. Their voices follow the animations,
// and the animation sounds are muted 2 s after the walk starts.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/foundation/enum_collection.h"
#include "game/foundation/timer.h"
#include "game/presentation/audio_controller.h"
#include "game/presentation/audio_holder.h"

namespace game {

class DrekAndBoughs_Crane : public engine::Component, public engine::IUpdate {
 public:
  static constexpr float kWalkSpeed = 200.0f;       ///< units per second to the walk-off point
  static constexpr float kTansuMoveDelay = 2.4f;    ///< after her celebration loop, until she walks
  static constexpr float kTansuLeaveDelay = 2.85f;  ///< after her celebration loop, until she leaves
  static constexpr float kDrekTurnDelay = 2.3f;     ///< dancing, until DREK turns
  static constexpr float kDrekLeaveDelay = 0.1f;    ///< after the turn, until DREK leaves
  static constexpr float kQuietVolume = 0.75f;      ///< DREK's moan

  CHARACTER_ENUM p_charName = CHARACTER_ENUM::DREK;    ///< whose figure this is
  engine::Ref<engine::GameObject> p_PositionStopMove;  ///< where the figure walks off to
  engine::Ref<AudioController> p_soundAnimController;  ///< the animation sounds; may be empty
  engine::Ref<AudioHolder> p_soundHolder;              ///< the voices; may be empty
  float turnOffSoundTime = 2.0f;                       ///< after the walk starts, until the sounds mute

  /// After `delay` seconds and then the end of that frame: `name` on
  /// track 0, looped or once.
  void ChangeAnimCharacter(const std::string& name, bool loop, float delay);
  /// Sets the figure's sorting order.
  void SetSortingOrder(int order);
  /// Resets the animation sounds and stops the voices.
  void StopSound();
  /// Deactivates the figure.
  void SetActivePimble();

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<DrekAndBoughs_Crane>& t);

 private:
  engine::Routine ChangeAnimAfter(std::string name, bool loop, float delay);
  void OnComplete();
  void OnStartVoice();
  void OnCompleteVoice();
  void MovePimble(float delay);
  void Walk();
  std::string Current() const;

  engine::Ref<engine::SkeletonAnimation> m_SkeletoneAnimation;
  Timer m_timer;
  std::string m_NameAnimCharacter;
  bool m_TestChangeAnim = false;
};

}  // namespace game
