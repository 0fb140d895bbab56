/*
 * Plays a character's answer to each pick and moves on when an animation completes. Start looks up
 * one ChooseReaction row and subscribes handlers that compare the animation now on track 0 with
 * the row's names; ChooseCorrect and ChooseWrong look a row up again and play its right or wrong
 * animation. The end of the wrong one leads to the waiting loop and to a kept right pick, the end
 * of the right one to the OnCorrect callback. m_isAnimFinish and m_pendingCorrect carry the state
 * between picks and completions, and matter only with p_WaitAnimFinish.
 */
#include "game/journey/character_choose_car.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "game/journey/choose_reaction.h"
#include "game/journey/stb_anims.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CharacterChooseCar);

void CharacterChooseCar::Reflect(engine::TypeBuilder<CharacterChooseCar>& t) {
  t.Field("p_skeAnim", &CharacterChooseCar::p_skeAnim, "the character's skeleton")
      .Field("p_character", &CharacterChooseCar::p_character, "which character's answers apply")
      .Field("p_car", &CharacterChooseCar::p_car, "which vehicle's answers apply")
      .Field("p_resetBones", &CharacterChooseCar::p_resetBones, "setup pose before each new animation")
      .Field("p_WaitAnimFinish", &CharacterChooseCar::p_WaitAnimFinish,
             "an answer waits until the last wrong one has ended")
      .Field("p_soundAnimController", &CharacterChooseCar::p_soundAnimController,
             "animation-event sounds; from the skeleton's object when unset")
      .Field("p_soundsHolder", &CharacterChooseCar::p_soundsHolder, "the character's voices")
      .Field("audioPlayerTemps", &CharacterChooseCar::audioPlayerTemps, "timed prompts of the character")
      .Method("ChooseCorrect", &CharacterChooseCar::ChooseCorrect)
      .Method("ChooseWrong", &CharacterChooseCar::ChooseWrong)
      .Method("ResetSound", &CharacterChooseCar::ResetSound);
}

void CharacterChooseCar::Start() {
  if (!p_soundAnimController && p_skeAnim) {
    p_soundAnimController = p_skeAnim->gameObject()->GetComponent<AudioController>();
  }
  // The row is fixed here from p_character and p_car, so both must be set before Start: a later
  // change would alter the answers played but not the names the handlers compare.
  if (const ChooseReaction* row = ChooseReaction::Handlers(p_character, p_car)) Setup(*row);
}

void CharacterChooseCar::Setup(const ChooseReaction& row) {
  engine::AnimationState* state = p_skeAnim ? p_skeAnim->state() : nullptr;
  if (state == nullptr) return;
  // The handlers keep a pointer to the row, which stays valid because the reaction table is static
  // and does not change once built.
  const ChooseReaction* r = &row;
  // The reaction first, then the voice, so a voice trigger that is the
  // after-wrong loop already fires at the end of the wrong animation.
  state->Complete.Subscribe(this, [this, r](engine::TrackEntry&) { OnReaction(*r); });
  state->Complete.Subscribe(this, [this, r](engine::TrackEntry&) { OnVoice(*r); });
  if (p_character == CHARACTER_ENUM::MIREL && p_car == CAR_TYPE::CRANE) {
    state->Start.Subscribe(this, [this](engine::TrackEntry&) { OnMirelCraneStart(); });
  }
}

std::string CharacterChooseCar::CurrentName() const {
  engine::AnimationState* state = p_skeAnim ? p_skeAnim->state() : nullptr;
  if (state == nullptr) return {};
  const std::shared_ptr<engine::TrackEntry> entry = state->GetCurrent(0);
  return entry ? entry->animationName() : std::string();
}

void CharacterChooseCar::OnReaction(const ChooseReaction& row) {
  const std::string name = CurrentName();
  if (name == row.wrong) {
    m_isAnimFinish = true;
    ChangeAnim(std::string(row.afterWrong), true);
    if (m_onWrong) m_onWrong();
    // This comes after the flag is raised and the loop is set: with the flag still lowered
    // ChooseCorrect would only mark the pick as pending again, and a right animation started
    // earlier would be replaced by the loop.
    if (m_pendingCorrect) {
      m_pendingCorrect = false;
      ChooseCorrect();
    }
  } else if (name == row.right) {
    if (m_onCorrect) m_onCorrect();
  } else if (!row.idle.empty() && name == row.idle) {
    m_isAnimFinish = true;
    ChangeAnim(std::string(row.idleLoop), true);
  }
}

void CharacterChooseCar::OnVoice(const ChooseReaction& row) {
  if (!p_soundsHolder) return;
  // The name is read afresh, so it is what OnReaction has just set: when Choose_Drek_Wrong ends in
  // the police scene, this sees Choose_Drek_Wrong_Loop, a trigger, and a voice plays, unless a
  // kept right pick has taken over the track.
  const std::string name = CurrentName();
  if (std::find(row.voiceTriggers.begin(), row.voiceTriggers.end(), name) == row.voiceTriggers.end()) return;
  if (row.voiceClips.empty()) {
    p_soundsHolder->PlayRandomSounds(1.0f, false, false, false);
  } else {
    p_soundsHolder->PlayRandomSounds(row.voiceClips, 1.0f, false, false, false);
  }
}

void CharacterChooseCar::OnMirelCraneStart() {
  if (p_soundsHolder &&
      CurrentName() == engine::EnumName(STB::Anims::MIREL_CHOOSE_CRANE::Choose_Mirel_Wrong_Loop)) {
    p_soundsHolder->RunTime(0.0f);
  }
}

void CharacterChooseCar::ChooseCorrect() {
  if (!p_WaitAnimFinish) {
    ResetSound();
    PlayOwnAnswer(true);
    return;
  }
  if (!m_isAnimFinish) {
    // A wrong answer is still playing: the right one follows at its end.
    m_pendingCorrect = true;
    return;
  }
  // The flag drops only if a row was found; without one no completion would raise it again. The
  // end of a right answer does not raise it, so later wrong picks are dropped.
  if (PlayOwnAnswer(true)) m_isAnimFinish = false;
}

void CharacterChooseCar::ChooseWrong() {
  if (!p_WaitAnimFinish) {
    ResetSound();
    PlayOwnAnswer(false);
    return;
  }
  if (!m_isAnimFinish) return;
  if (PlayOwnAnswer(false)) m_isAnimFinish = false;
}

bool CharacterChooseCar::PlayOwnAnswer(bool right) { return PlayAnswer(p_character, right); }

bool CharacterChooseCar::PlayAnswer(CHARACTER_ENUM character, bool right) {
  // Uses Answer, not Handlers: a character the row does not list gets false, even for a vehicle
  // whose handlers serve every character.
  const ChooseReaction* row = ChooseReaction::Answer(character, p_car);
  if (row == nullptr) return false;
  ChangeAnim(std::string(right ? row->right : row->wrong), false);
  return true;
}

void CharacterChooseCar::ChangeAnim(const std::string& animName, bool loop) {
  if (!p_skeAnim) return;
  if (p_resetBones) {
    // The setup pose clears what the last animation left on bones the new one does not key.
    if (engine::Skeleton* skeleton = p_skeAnim->skeleton()) skeleton->SetToSetupPose();
  }
  if (engine::AnimationState* state = p_skeAnim->state()) state->SetAnimation(0, animName, loop);
}

void CharacterChooseCar::ResetSound() {
  if (p_soundAnimController) p_soundAnimController->Reset();
  if (p_soundsHolder) p_soundsHolder->Stop();
}

// From here on each method plays the row of a fixed character for p_car directly, without the wait
// flag, the kept pick or ResetSound.
void CharacterChooseCar::OlkaChooseCorrect() { PlayAnswer(CHARACTER_ENUM::OLKA, true); }
void CharacterChooseCar::OlkaChooseWrong() { PlayAnswer(CHARACTER_ENUM::OLKA, false); }
void CharacterChooseCar::MirelChooseCorrect() { PlayAnswer(CHARACTER_ENUM::MIREL, true); }
void CharacterChooseCar::MirelChooseWrong() { PlayAnswer(CHARACTER_ENUM::MIREL, false); }
void CharacterChooseCar::TansuChooseCorrect() { PlayAnswer(CHARACTER_ENUM::TANSU, true); }
void CharacterChooseCar::TansuChooseWrong() { PlayAnswer(CHARACTER_ENUM::TANSU, false); }
void CharacterChooseCar::DrekChooseCorrect() { PlayAnswer(CHARACTER_ENUM::DREK, true); }
void CharacterChooseCar::DrekChooseWrong() { PlayAnswer(CHARACTER_ENUM::DREK, false); }
void CharacterChooseCar::NuvikChooseCorrect() { PlayAnswer(CHARACTER_ENUM::NUVIK, true); }
void CharacterChooseCar::NuvikChooseWrong() { PlayAnswer(CHARACTER_ENUM::NUVIK, false); }

}  // namespace game
