#pragma once

// SetAnimPimbleDriverCar: the jeep's driver. Of its three driver skeletons
// it shows the current character's (Nuvik's for a character without one
// of its own, which then keeps its pose and says nothing), waits while the
// jeep stands and drives while it is driven: the animation changes at the
// end of the frame, the vehicle's engine sounds follow (move; stop, then
// idle 1.2 s later unless driving again), and a voice of the driver plays
// whenever its drive animation starts.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/foundation/enum_collection.h"
#include "game/presentation/audio_holder.h"
#include "game/presentation/play_audio_car.h"

namespace game {

class SetAnimPimbleDriverCar : public engine::Component {
 public:
  static constexpr float kIdleDelay = 1.2f;  ///< after a stop, seconds until the idle sound

  engine::Ref<engine::SkeletonAnimation> p_Char_Nuvik;  ///< Nuvik driving; also any other character
  engine::Ref<engine::SkeletonAnimation> p_Char_Mirel;  ///< Mirel driving
  engine::Ref<engine::SkeletonAnimation> p_Char_Tansu;  ///< Tansu driving
  engine::Ref<AudioHolder> p_soundsHolder_Nuvik;        ///< Nuvik's voices
  engine::Ref<AudioHolder> p_soundsHolder_Mirel;        ///< Mirel's voices
  engine::Ref<AudioHolder> p_soundsHolder_Tansu;        ///< Tansu's voices

  CHARACTER_ENUM p_charName = CHARACTER_ENUM::NONE;   ///< the driver, taken at the start
  std::string m_nameWait;                             ///< wait animation; empty: none
  std::string m_nameDrive;                            ///< drive animation; empty: none
  engine::Ref<engine::SkeletonAnimation> m_skeleton;  ///< the shown driver
  engine::Ref<AudioHolder> m_voices;                  ///< the shown driver's voices; may be empty
  engine::Ref<PlayAudioCar> m_playAudioCar;           ///< the vehicle's sounds on this object
  bool m_isIdle = false;                              ///< the jeep stands

  /// The wait animation of a driver (also stores it as p_charName).
  std::string Get_Name_Character(CHARACTER_ENUM character);
  /// The drive animation of a driver.
  static std::string Get_NameAnimPimble(CHARACTER_ENUM character);
  /// The skeleton shown for a driver.
  engine::SkeletonAnimation* SkeletonOf(CHARACTER_ENUM character) const;
  /// The voices of a driver; null for one without.
  AudioHolder* VoicesOf(CHARACTER_ENUM character) const;

  void ChangeAnimPimbleDriverRun();
  void ChangeAnimPimbleDriverStop();
  /// At the end of the frame, `name` looped on track 0; empty: nothing.
  engine::Routine WaitForChangeAnim(std::string name);
  /// After kIdleDelay, the idle sound when the jeep still stands.
  engine::Routine WaitForIdle();
  /// Hears the shown skeleton's animation starts.
  void SetEventStartAnim();

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<SetAnimPimbleDriverCar>& t);

 private:
  void OnAnimStart();
  void Run(engine::Routine routine);
  void PlayEngineSound(int code);
};

}  // namespace game
