#pragma once

// CharacterAgitator: a figure watching the mixer. Each pour surprises it,
// the end of the pour turns it back to its idle loop; its skeleton's start
// and complete events chain the after-surprise loop and play its voices.

#include <string>

#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/minigames/kit/character.h"
#include "game/presentation/audio_holder.h"

namespace game {

class CharacterAgitator : public Character {
 public:
  engine::Ref<AudioHolder> p_soundHolder_1;  ///< first voice list; may be empty
  engine::Ref<AudioHolder> p_soundHolder_2;  ///< second voice list; may be empty

  /// The figure's animations of each kind (nothing for a figure without).
  void ChangeAnimIdle();
  void ChangeAnimSurprise();
  void ChangeAnimHappy();
  void StopAllSoundPlaying();
  /// Hides the figure and silences its skeleton's sounds and its voices.
  void HideAndMute();

  void ExtendFuntionStart() override;

  static void Reflect(engine::TypeBuilder<CharacterAgitator>& t);

 private:
  void OnAnimationStart();
  void OnAnimationComplete();
  /// The animation on track 0 of the main skeleton, or "".
  std::string CurrentAnimation() const;
  /// Plays a voice of list 1 or 2; 0: none.
  void PlayVoice(int holder);
};

}  // namespace game
