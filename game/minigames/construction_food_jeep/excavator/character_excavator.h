#pragma once

// CharacterExcavator: a character trapped under a rock of the excavator's
// play. It lies playing its trapped animation (with its moans), stands up
// once the rock is dug and walks out; TANSU can hand over to a standing
// figure of its own half a second after getting up. Voices follow the
// animation current on the main skeleton whenever one starts or completes.

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/enum_collection.h"
#include "game/minigames/kit/character.h"
#include "game/presentation/audio_controller.h"
#include "game/presentation/audio_holder.h"

namespace game {

class CharacterExcavator : public Character {
 public:
  static constexpr float kHandOverDelay = 0.5f;  ///< after getting up, seconds
  static constexpr int kFreedOrder = 299;        ///< sorting order of a freed figure

  DIRECTION p_faceDirection = DIRECTION::RIGHT;    ///< the way the unmirrored figure looks
  engine::Ref<engine::GameObject> p_efxSparking;   ///< shown once it stands up; optional
  engine::Ref<AudioHolder> p_soundHolder;          ///< its voices
  engine::Ref<AudioController> p_audioController;  ///< the main skeleton's sounds, taken at start

  /// The trapped and the walk animation, looped.
  void SetAnimStart();
  void SetAnimWalk();
  /// Gets up alone; `SetDestination` runs when it is ready to walk.
  void StandUp(std::function<void()> SetDestination);
  /// Gets up and hands over to the standing figure `subChar`, which then walks.
  void StandUp(CharacterExcavator& subChar, std::function<void()> SetDestination);
  /// Faces the walking direction by the sign of its local x scale.
  void TurnLeft();
  void TurnRight();

  void ExtendFuntionStart() override;

  static void Reflect(engine::TypeBuilder<CharacterExcavator>& t);

 private:
  std::string CurrentName() const;
  void OnAnimationStart();
  void OnAnimationComplete();
  void ShowSparkle();
  void Voice(int firstClip, int lastClip, bool forced);
  void Voice(const std::string& clip, bool forced);
  void Face(DIRECTION way);
};

}  // namespace game
