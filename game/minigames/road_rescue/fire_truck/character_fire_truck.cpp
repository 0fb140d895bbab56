/*
 * Plays the scared wait, the spraying and the after-spray reactions of NUVIK, TANSU and MIREL,
 * chosen by p_charName. The public methods start an animation; handlers subscribed to the main
 * skeleton in ExtendFuntionStart carry it on, OnAnimComplete by moving from a one-shot to its loop
 * and the voice handlers by choosing a clip. The handlers go by the name current on the skeleton,
 * not by a stored status. MIREL differs: her watering and after-watering loops run on a substitute
 * skeleton, which gets its own Complete handler from SetupSubAnimEvent.
 */
#include "game/minigames/road_rescue/fire_truck/character_fire_truck.h"

#include "engine/skeleton/animation_state.h"
#include "game/foundation/anim_collection.h"
#include "game/minigames/road_rescue/balcony/figure_voices.h"

namespace game {

namespace {
using NUVIK = AnimCollection::NUVIK;
using TANSU = AnimCollection::TANSU;
using MIREL = AnimCollection::MIREL;

using FigureVoices::Name;

constexpr const char* kScareNv = "Scare-Nv";
constexpr const char* kCryHooNv = "Cry-Hoo-Nv";
constexpr const char* kSadMq = "Sad-Mq";
constexpr const char* kScareMq = "Scare-Mq";
}  // namespace

PIMBLE_REGISTER_COMPONENT(CharacterFireTruck);

void CharacterFireTruck::Reflect(engine::TypeBuilder<CharacterFireTruck>& t) {
  t.Base<Character>()
      .Field("p_fireObject", &CharacterFireTruck::p_fireObject, "the figure's own fire")
      .Field("p_soundsHolder", &CharacterFireTruck::p_soundsHolder, "the figure's voices")
      .Method("SetAnimWatering", &CharacterFireTruck::SetAnimWatering);
}

std::string CharacterFireTruck::Current() const {
  return p_skeAnim ? p_skeAnim->AnimationName() : std::string();
}

// The chain and the voice both hang on Complete, each reading the current name for itself. If the
// chain has already put a loop in, the voice goes by that loop.
void CharacterFireTruck::ExtendFuntionStart() {
  if (!p_skeAnim) return;
  engine::AnimationState* state = p_skeAnim->state();
  if (state == nullptr) return;
  state->Complete.Subscribe(this, [this](engine::TrackEntry&) { OnAnimComplete(); });
  state->Complete.Subscribe(this, [this](engine::TrackEntry&) { OnCompleteVoice(); });
  state->Start.Subscribe(this, [this](engine::TrackEntry&) { OnStartVoice(); });
}

void CharacterFireTruck::SetAnimIdle() {
  switch (p_charName) {
    case CHARACTER_ENUM::NUVIK:
      ChangeAnim(Name(NUVIK::Nuvik_FireTruck_Scare), true, false);
      break;
    case CHARACTER_ENUM::TANSU:
      ChangeAnim(Name(TANSU::Tan_Scare), true, false);
      break;
    case CHARACTER_ENUM::MIREL:
      ChangeAnim(Name(MIREL::Mir_Scare), true, false);
      break;
    default:
      break;
  }
}

// FireTruck calls this as a spray begins, so that ShowSubAnim in SetAnimAfterWatering later
// reveals a loop that is already running.
void CharacterFireTruck::PrepareSubChar() {
  if (p_charName == CHARACTER_ENUM::MIREL && p_subSkeAnim)
    ChangeSubAnim(Name(MIREL::Mir_AfterWatering_Loop), true, false);
}

void CharacterFireTruck::SetAnimAfterWatering() {
  switch (p_charName) {
    case CHARACTER_ENUM::NUVIK:
      ChangeAnim(Name(NUVIK::Nuvik_FireTruck_AfterWatering), false, false);
      break;
    case CHARACTER_ENUM::TANSU:
      ChangeAnim(Name(TANSU::Tan_AfterWatering), false, false);
      break;
    case CHARACTER_ENUM::MIREL:
      // MIREL gets no new main animation here: the substitute takes over with the loop
      // PrepareSubChar gave it, so that call has to come first.
      ShowSubAnim();
      SetupSubAnimEvent();
      break;
    default:
      break;
  }
}

void CharacterFireTruck::SetAnimWatering() {
  switch (p_charName) {
    case CHARACTER_ENUM::NUVIK:
      ChangeAnim(Name(NUVIK::Nuvik_FireTruck_Watering), false, false);
      break;
    case CHARACTER_ENUM::TANSU:
      ChangeAnim(Name(TANSU::Tan_Watering), false, false);
      break;
    case CHARACTER_ENUM::MIREL:
      // Mir_Watering plays on the main skeleton, so that one must be in view first; the substitute
      // is given its loop meanwhile and takes over in OnAnimComplete.
      ShowMainAnim();
      ChangeAnim(Name(MIREL::Mir_Watering), false, false);
      ChangeSubAnim(Name(MIREL::Mir_Watering_Loop), true, false);
      break;
    default:
      break;
  }
}

void CharacterFireTruck::SetupSubAnimEvent() {
  // Both SetAnimAfterWatering and OnAnimComplete come here, and a second subscription would ask
  // for the voice twice per loop.
  if (m_subEventSet || !p_subSkeAnim) return;
  engine::AnimationState* state = p_subSkeAnim->state();
  if (state == nullptr) return;
  // Set once the state is known to exist, so a call that came too early can be repeated.
  m_subEventSet = true;
  // Stays subscribed whatever the substitute plays, hence the test by name: a completed
  // Mir_Watering_Loop says nothing.
  state->Complete.Subscribe(this, [this](engine::TrackEntry&) {
    if (p_subSkeAnim && p_subSkeAnim->AnimationName() == Name(MIREL::Mir_AfterWatering_Loop))
      FigureVoices::SayFirstTwo(p_soundsHolder.get(), false);
  });
}

void CharacterFireTruck::OnAnimComplete() {
  // Test after test on what is current now, as every chain handler does.
  switch (p_charName) {
    case CHARACTER_ENUM::NUVIK:
      // When Nuvik_FireTruck_Watering ends, its loop is put in; the second test then reads the
      // loop's name and fails. The loops match neither test and run on.
      if (Current() == Name(NUVIK::Nuvik_FireTruck_Watering))
        ChangeAnim(Name(NUVIK::Nuvik_FireTruck_Watering_Loop), true, false);
      if (Current() == Name(NUVIK::Nuvik_FireTruck_AfterWatering))
        ChangeAnim(Name(NUVIK::Nuvik_FireTruck_AfterWatering_Loop), true, false);
      break;
    case CHARACTER_ENUM::TANSU:
      if (Current() == Name(TANSU::Tan_Watering)) ChangeAnim(Name(TANSU::Tan_Watering_Loop), false, false);
      if (Current() == Name(TANSU::Tan_AfterWatering))
        ChangeAnim(Name(TANSU::Tan_AfterWatering_Loop), true, false);
      break;
    case CHARACTER_ENUM::MIREL:
      if (Current() == Name(MIREL::Mir_Watering) || Current() == Name(MIREL::Mir_AfterWatering)) {
        ShowSubAnim();
        SetupSubAnimEvent();
      }
      break;
    default:
      break;
  }
}

void CharacterFireTruck::OnCompleteVoice() {
  // One reading serves the tests below. The scared wait loops, so NUVIK and MIREL ask for their
  // voice on each completed pass; TANSU has none here.
  const std::string current = Current();
  if (p_charName == CHARACTER_ENUM::NUVIK) {
    if (current == Name(NUVIK::Nuvik_FireTruck_Scare))
      FigureVoices::Say(p_soundsHolder.get(), kScareNv, false);
    if (current == Name(NUVIK::Nuvik_FireTruck_AfterWatering_Loop))
      FigureVoices::Say(p_soundsHolder.get(), kCryHooNv, false);
  }
  if (p_charName == CHARACTER_ENUM::MIREL) {
    if (current == Name(MIREL::Mir_Scare)) FigureVoices::Say(p_soundsHolder.get(), kSadMq, false);
    if (current == Name(MIREL::Mir_AfterWatering_Loop))
      FigureVoices::SayFirstTwo(p_soundsHolder.get(), false);
  }
}

void CharacterFireTruck::OnStartVoice() {
  if (p_charName == CHARACTER_ENUM::MIREL && Current() == Name(MIREL::Mir_AfterWatering))
    FigureVoices::Say(p_soundsHolder.get(), kScareMq, true);
}

}  // namespace game
