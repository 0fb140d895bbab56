/*
 * Plays the animations of one storyboard and picks its closing one. Each change made here goes
 * through ChangeAnim, which resets the sounds before it sets the track, and OnAnimComplete lets a
 * player hear when an animation completes. The closing path runs from ChangeFinalAnimation or a
 * PlaySTBFinal_ method through PlayFinalOf and FinalAnimationOf to ChangeAnim. Without a skeleton
 * or its animation state, ChangeAnim and OnAnimComplete do nothing.
 */
#include "game/journey/stb_data.h"

#include "engine/core/game_object.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "game/journey/stb_anims.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(STB_Data);

void STB_Data::Reflect(engine::TypeBuilder<STB_Data>& t) {
  t.Field("p_stbName", &STB_Data::p_stbName, "storyboard name; also the key of its watched flag")
      .Field("p_trackingSTBName", &STB_Data::p_trackingSTBName, "name for usage tracking")
      .Field("p_carType", &STB_Data::p_carType, "the vehicle the storyboard belongs to")
      .Field("p_character", &STB_Data::p_character, "the character it shows")
      .Field("p_stbType", &STB_Data::p_stbType, "begin, closing or both")
      .Field("p_skeAnim", &STB_Data::p_skeAnim, "the skeleton that plays the storyboard")
      .Field("audioController", &STB_Data::audioController,
             "sounds of the skeleton; taken from it when unset")
      .Method("ChangeFinalAnimation", &STB_Data::ChangeFinalAnimation)
      .Method("PlaySTBFinal_OLKA", &STB_Data::PlaySTBFinal_OLKA)
      .Method("PlaySTBFinal_MIREL", &STB_Data::PlaySTBFinal_MIREL)
      .Method("PlaySTBFinal_TANSU", &STB_Data::PlaySTBFinal_TANSU)
      .Method("PlaySTBFinal_DREK", &STB_Data::PlaySTBFinal_DREK)
      .Method("PlaySTBFinal_NUVIK", &STB_Data::PlaySTBFinal_NUVIK);
}

void STB_Data::Start() {
  // A controller already assigned is kept; otherwise it may stay null, which ChangeAnim allows
  // for.
  if (!audioController && p_skeAnim) {
    audioController = p_skeAnim->gameObject()->GetComponent<AudioController>();
  }
}

void STB_Data::ChangeAnim(const std::string& name, bool loop, bool reset) {
  if (!p_skeAnim) return;
  engine::AnimationState* state = p_skeAnim->state();
  if (state == nullptr) return;
  // Clearing the tracks stops what plays, and the setup pose drops the pose the bones were left
  // in, so nothing of the last animation shows through the new one.
  if (reset) {
    state->ClearTracks();
    if (engine::Skeleton* skeleton = p_skeAnim->skeleton()) skeleton->SetToSetupPose();
  }
  if (audioController) audioController->Reset();
  state->SetAnimation(0, name, loop);
}

// The callback gets no track entry, so a listener cannot tell which animation completed and has to
// keep its own place, as STB_Final and STB_Player do with m_sequence. Without a skeleton nothing
// is subscribed, and the caller is not told.
void STB_Data::OnAnimComplete(std::function<void()> callback) {
  if (!p_skeAnim) return;
  engine::AnimationState* state = p_skeAnim->state();
  if (state == nullptr) return;
  state->Complete.Subscribe(this, [callback = std::move(callback)](engine::TrackEntry&) {
    if (callback) callback();
  });
}

// The result is the member's own spelling: TANSU with CRANE gives "Crane_2_Final". A pair without
// a branch, such as OLKA with CRANE, breaks out of the switch to the empty string.
std::string STB_Data::FinalAnimationOf(CHARACTER_ENUM character, CAR_TYPE car) {
  using namespace STB::Anims;  // NOLINT(google-build-using-namespace)
  auto name = [](auto member) { return std::string(engine::EnumName(member)); };
  switch (character) {
    case CHARACTER_ENUM::OLKA:
      if (car == CAR_TYPE::AMBULANCE) return name(OLKA_CHOOSE_AMBULANCE::STB_Ambulance_1_Final);
      if (car == CAR_TYPE::EXCAVATOR) return name(OLKA_CHOOSE_EXCAVATOR::STB_Excavator_1_Final);
      if (car == CAR_TYPE::AGITATOR_TRUCK) return name(OLKA_CHOOSE_AGITATOR::Agitator_STB_2_Final);
      break;
    case CHARACTER_ENUM::MIREL:
      if (car == CAR_TYPE::STEAMROLLER)
        return name(MIREL_DREK_NUVIK_CHOOSE_STEAMROLLER::STB_Steamroller_Final);
      if (car == CAR_TYPE::AGITATOR_TRUCK) return name(MIREL_CHOOSE_AGITATOR::Agitator_STB_1_Final);
      if (car == CAR_TYPE::CRANE) return name(MIREL_CHOOSE_CRANE::STB_Crane_Final);
      break;
    case CHARACTER_ENUM::TANSU:
      if (car == CAR_TYPE::AMBULANCE) return name(TANSU_CHOOSE_AMBULANCE::STB_Ambulance_2_Final);
      if (car == CAR_TYPE::EXCAVATOR) return name(TANSU_CHOOSE_EXCAVATOR::STB_Excavator_2_Final);
      if (car == CAR_TYPE::CRANE) return name(TANSU_CHOOSE_CRANE::Crane_2_Final);
      break;
    case CHARACTER_ENUM::DREK:
      if (car == CAR_TYPE::STEAMROLLER)
        return name(MIREL_DREK_NUVIK_CHOOSE_STEAMROLLER::STB_Steamroller_Final);
      if (car == CAR_TYPE::AMBULANCE) return name(DREK_CHOOSE_AMBULANCE::STB_Ambulance_3_Final);
      if (car == CAR_TYPE::EXCAVATOR) return name(DREK_CHOOSE_EXCAVATOR::STB_Excavator_3_Final);
      if (car == CAR_TYPE::CRANE) return name(DREK_CHOOSE_CRANE::Crane_3_Final);
      break;
    case CHARACTER_ENUM::NUVIK:
      if (car == CAR_TYPE::STEAMROLLER)
        return name(MIREL_DREK_NUVIK_CHOOSE_STEAMROLLER::STB_Steamroller_Final);
      if (car == CAR_TYPE::AGITATOR_TRUCK) return name(NUVIK_CHOOSE_AGITATOR::Agitator_STB_3_Final);
      break;
    case CHARACTER_ENUM::NONE:
      break;
  }
  return {};
}

// A BEGIN storyboard is left untouched. The PlaySTBFinal_ methods skip this test and ignore
// p_character, but still take the vehicle from p_carType.
void STB_Data::ChangeFinalAnimation() {
  if (p_stbType != STB_TYPE::END && p_stbType != STB_TYPE::BEGIN_END) return;
  PlayFinalOf(p_character);
}

void STB_Data::PlayFinalOf(CHARACTER_ENUM character) {
  const std::string name = FinalAnimationOf(character, p_carType);
  // An empty name leaves the current animation and its sounds as they are. The closing one plays
  // once and without a reset, so the tracks are not cleared first.
  if (!name.empty()) ChangeAnim(name, false, false);
}

void STB_Data::PlaySTBFinal_OLKA() { PlayFinalOf(CHARACTER_ENUM::OLKA); }
void STB_Data::PlaySTBFinal_MIREL() { PlayFinalOf(CHARACTER_ENUM::MIREL); }
void STB_Data::PlaySTBFinal_TANSU() { PlayFinalOf(CHARACTER_ENUM::TANSU); }
void STB_Data::PlaySTBFinal_DREK() { PlayFinalOf(CHARACTER_ENUM::DREK); }
void STB_Data::PlaySTBFinal_NUVIK() { PlayFinalOf(CHARACTER_ENUM::NUVIK); }

}  // namespace game
