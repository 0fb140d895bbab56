#pragma once

// CharacterChooseCar: the character of a choice scene who asks for a
// vehicle. It answers each pick with the right or wrong animation of its
// character and the scene's vehicle, loops a waiting animation after a
// wrong one, calls out with random voices at some completions, and raises
// OnCorrect when the right animation has completed.
//
// With p_WaitAnimFinish a new answer waits until the last wrong one has
// reached its waiting loop: a further wrong pick in between is dropped, a
// right pick is kept and played as soon as the wrong one has ended.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/foundation/enum_collection.h"
#include "game/presentation/audio_controller.h"
#include "game/presentation/audio_holder.h"
#include "game/presentation/audio_player_utils.h"

namespace engine {
class TrackEntry;
}

namespace game {

struct ChooseReaction;

class CharacterChooseCar : public engine::Component {
 public:
  engine::Ref<engine::SkeletonComponent> p_skeAnim;  ///< the character's skeleton
  CHARACTER_ENUM p_character = CHARACTER_ENUM::OLKA;
  CAR_TYPE p_car = CAR_TYPE::POLICE_CAR;
  bool p_resetBones = false;                           ///< setup pose before each new animation
  bool p_WaitAnimFinish = false;                       ///< an answer waits for the last wrong one to end
  engine::Ref<AudioController> p_soundAnimController;  ///< taken from the skeleton's object when unset
  engine::Ref<AudioHolder> p_soundsHolder;             ///< the character's voices
  std::vector<engine::Ref<AudioPlayerUtils>> audioPlayerTemps;  ///< timed prompts, silenced at the first tap

  bool m_isAnimFinish = true;  ///< the last wrong answer has reached its waiting loop

  const std::function<void()>& OnCorrect() const { return m_onCorrect; }
  void SetOnCorrect(std::function<void()> action) { m_onCorrect = std::move(action); }
  const std::function<void()>& OnWrong() const { return m_onWrong; }
  void SetOnWrong(std::function<void()> action) { m_onWrong = std::move(action); }

  void ChooseCorrect();
  void ChooseWrong();
  void ChangeAnim(const std::string& animName, bool loop);
  void ResetSound();

  void OlkaChooseCorrect();
  void OlkaChooseWrong();
  void MirelChooseCorrect();
  void MirelChooseWrong();
  void TansuChooseCorrect();
  void TansuChooseWrong();
  void DrekChooseCorrect();
  void DrekChooseWrong();
  void NuvikChooseCorrect();
  void NuvikChooseWrong();

  /// A right pick is waiting for the wrong answer to end.
  bool HasPendingCorrect() const { return m_pendingCorrect; }

  void Start() override;

  static void Reflect(engine::TypeBuilder<CharacterChooseCar>& t);

 private:
  void Setup(const ChooseReaction& row);
  /// Plays the character's answer for p_car; false when it has none.
  bool PlayAnswer(CHARACTER_ENUM character, bool right);
  bool PlayOwnAnswer(bool right);
  void OnReaction(const ChooseReaction& row);
  void OnVoice(const ChooseReaction& row);
  void OnMirelCraneStart();
  std::string CurrentName() const;

  std::function<void()> m_onCorrect;
  std::function<void()> m_onWrong;
  bool m_pendingCorrect = false;
};

}  // namespace game
