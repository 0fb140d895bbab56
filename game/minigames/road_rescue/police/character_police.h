#pragma once

// CharacterPolice: a character on the police house. It waits, is scared
// when the light comes near, calms down when it leaves and celebrates the
// win. OLKA and DREK go from the light animation straight on to their
// after-light loop; the calm-down returns to the wait. Voices follow the
// animation current on track 0 when an animation starts or completes;
// MIREL's celebration blocks her happy sound on two completions of three.

#include <string>

#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/enum_collection.h"
#include "game/minigames/kit/character.h"
#include "game/presentation/audio_holder.h"

namespace game {

class CharacterPolice : public Character {
 public:
  static constexpr int kFunCycle = 3;  ///< "Mir_Fun" completions until "Happy-Mq" is heard again

  ANIM_STATUS p_animStatus = ANIM_STATUS::NONE;  ///< what it is doing
  engine::Ref<AudioHolder> p_soundsHolder;       ///< the figure's voices
  int loopCount = 0;                             ///< completions of MIREL's celebration

  void SetAnimIdle();
  void SetAnimScare();
  void SetAnimNoMoreScare();
  void SetAnimFun();
  /// Characters are never taken away: nothing.
  void SetAnimChooseCorrect() {}

  /// The animation names of a character; empty for one without.
  static std::string IdleAnim(CHARACTER_ENUM character);
  static std::string ScareAnim(CHARACTER_ENUM character);
  static std::string CalmAnim(CHARACTER_ENUM character);
  static std::string FunAnim(CHARACTER_ENUM character);

  void ExtendFuntionStart() override;

  static void Reflect(engine::TypeBuilder<CharacterPolice>& t);

 private:
  std::string Current() const;
  void Play(const std::string& name, bool loop);
  void OnAnimComplete();
  void OnStartVoice();
  void OnCompleteVoice();
};

}  // namespace game
