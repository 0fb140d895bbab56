#pragma once

// AgitatorCar_Steamroller: the mixer truck at the steamroller's second
// stop. It pours ("DoXiMang") when the steamroller arrives, then shows its
// driving substitute and drives off to P6 in 2 s, where it disappears.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/presentation/play_audio_car.h"

namespace game {

class AgitatorCar_Steamroller : public engine::Component {
 public:
  static constexpr float kLeaveSeconds = 2.0f;

  engine::Ref<engine::GameObject> p_subAgitator;   ///< the driving substitute shown while it leaves
  engine::Ref<engine::GameObject> p_PositionP6;    ///< x it drives to
  engine::Ref<engine::AudioSource> p_soundEngine;  ///< its engine; may be empty

  /// At the end of the frame: the truck shown playing `name`, its engine
  /// sounds on.
  void ChangeAnim(const std::string& name, bool loop);
  /// Drives off to P6 as the substitute, then disappears.
  void MoveAgitatorCar();
  void SetActiveCar();
  void PlaySoundEngine();

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<AgitatorCar_Steamroller>& t);

 private:
  void ShowTruck(bool shown);

  engine::Ref<engine::SkeletonAnimation> m_SkeletoneAnimationCar;
  engine::Ref<PlayAudioCar> m_PlayAudioCar;
};

}  // namespace game
