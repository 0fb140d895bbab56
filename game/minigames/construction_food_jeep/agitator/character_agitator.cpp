/*
 * Drives the animations of a watching figure and the voices that go with them. The ChangeAnim
 * calls take a name from the figure's AnimSet and play it. The skeleton's start and complete
 * events, subscribed in ExtendFuntionStart, then look up what is playing in kVoices and pick a
 * voice list, and a completed surprise also moves on to its follow-up. Both tables are keyed by
 * p_charName, so a character absent from them changes no animation and plays no voice here.
 */
#include "game/minigames/construction_food_jeep/agitator/character_agitator.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/reflect/enum_info.h"
#include "engine/skeleton/animation_state.h"
#include "game/foundation/anim_collection.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CharacterAgitator);

namespace {

using OlkaAnim = AnimCollection::OLKA;
using MirelAnim = AnimCollection::MIREL_AGITATOR;
using DrekAnim = AnimCollection::DREK_AGITATOR;
using NuvikAnim = AnimCollection::NUVIK;

// An empty name means the figure has no such animation, and the change that asks for it is
// skipped.
struct AnimSet {
  std::string_view idle;
  std::string_view surprise;
  std::string_view afterSurprise;  ///< "" : the surprise holds
  std::string_view happy;
};

// The figure's animations by character; TANSU has none.
AnimSet AnimsOf(CHARACTER_ENUM character) {
  using engine::EnumName;
  switch (character) {
    case CHARACTER_ENUM::OLKA:
      return {EnumName(OlkaAnim::Agitator_Olka_Wait), EnumName(OlkaAnim::Agitator_Olka_Surprise),
              EnumName(OlkaAnim::Agitator_Olka_Wait), EnumName(OlkaAnim::Agitator_Olka_Happy)};
    case CHARACTER_ENUM::MIREL:
      return {EnumName(MirelAnim::Mir_Wait), EnumName(MirelAnim::Mir_Surprise),
              EnumName(MirelAnim::Mir_Surprise_loop), EnumName(MirelAnim::Mir_Happy)};
    // Surprise and happy are the same animation for DREK, so a completed pass of either moves on
    // to Drek_Fun_Finish.
    case CHARACTER_ENUM::DREK:
      return {EnumName(DrekAnim::Drek_Wait), EnumName(DrekAnim::Drek_Suprise),
              EnumName(DrekAnim::Drek_Fun_Finish), EnumName(DrekAnim::Drek_Suprise)};
    case CHARACTER_ENUM::NUVIK:
      return {EnumName(NuvikAnim::Nuvik_Agitator_Wait),
              EnumName(NuvikAnim::Nuvik_Agitator_Final),
              {},
              EnumName(NuvikAnim::Nuvik_Agitator_Fun)};
    default:
      return {};
  }
}

// Which voice list (1 or 2, 0: none) an animation's start or completion
// plays, by character.
struct VoiceRow {
  CHARACTER_ENUM character;
  std::string_view animation;
  int atStart;
  int atEnd;
};

// The names are matched as text against what track 0 reports, so a renamed animation has to be
// renamed here too or its voices fall silent.
constexpr VoiceRow kVoices[] = {
    {CHARACTER_ENUM::OLKA, "Agitator_Olka_Wait", 2, 2},
    {CHARACTER_ENUM::OLKA, "Agitator_Olka_Final", 1, 0},
    {CHARACTER_ENUM::MIREL, "Mir_Surprise", 1, 0},
    {CHARACTER_ENUM::MIREL, "Mir_Surprise_loop", 2, 2},
    {CHARACTER_ENUM::MIREL, "Mir_Wait", 2, 2},
    {CHARACTER_ENUM::DREK, "Drek_Wait", 1, 1},
    {CHARACTER_ENUM::NUVIK, "Nuvik_Agitator_Wait", 1, 1},
};

// For example, MIREL's "Mir_Surprise" gives 1 at its start and 0 at its end; a pair without a row
// gives 0 for both.
int VoiceOf(CHARACTER_ENUM character, const std::string& animation, bool atStart) {
  for (const VoiceRow& row : kVoices) {
    if (row.character == character && row.animation == animation) return atStart ? row.atStart : row.atEnd;
  }
  return 0;
}

}  // namespace

void CharacterAgitator::Reflect(engine::TypeBuilder<CharacterAgitator>& t) {
  t.Base<Character>()
      .Field("p_soundHolder_1", &CharacterAgitator::p_soundHolder_1, "first voice list")
      .Field("p_soundHolder_2", &CharacterAgitator::p_soundHolder_2, "second voice list");
}

// Needs the animation state to exist already: without it nothing is subscribed, and the figure
// gets neither voices nor an after-surprise loop. The handlers ignore the event's own entry and
// read track 0, so they answer to what plays there.
void CharacterAgitator::ExtendFuntionStart() {
  if (!p_skeAnim || p_skeAnim->state() == nullptr) return;
  engine::AnimationState* state = p_skeAnim->state();
  state->Complete.Subscribe(this, [this](engine::TrackEntry&) { OnAnimationComplete(); });
  state->Start.Subscribe(this, [this](engine::TrackEntry&) { OnAnimationStart(); });
}

std::string CharacterAgitator::CurrentAnimation() const {
  if (!p_skeAnim || p_skeAnim->state() == nullptr) return {};
  auto entry = p_skeAnim->state()->GetCurrent(0);
  return entry ? entry->animationName() : std::string();
}

// When MIREL's "Mir_Surprise" completes, the loop is started first and the voice lookup then finds
// "Mir_Surprise_loop", which gives list 2 instead of the 0 of the surprise row.
void CharacterAgitator::OnAnimationComplete() {
  const std::string current = CurrentAnimation();
  const AnimSet anims = AnimsOf(p_charName);
  if (!anims.afterSurprise.empty() && current == anims.surprise)
    ChangeAnim(std::string(anims.afterSurprise), true, false);
  // Read again: the end voice goes by what plays now, the chained loop
  // included.
  const int voice = VoiceOf(p_charName, CurrentAnimation(), false);
  PlayVoice(voice);
}

void CharacterAgitator::OnAnimationStart() { PlayVoice(VoiceOf(p_charName, CurrentAnimation(), true)); }

void CharacterAgitator::PlayVoice(int holder) {
  const engine::Ref<AudioHolder>& voices = holder == 1 ? p_soundHolder_1 : p_soundHolder_2;
  // For 0 the line above has already picked the second list, so the test on holder is what keeps
  // the figure silent.
  if (holder != 0 && voices) voices->PlayRandomSounds(1.0f, false, false, false);
}

void CharacterAgitator::ChangeAnimIdle() {
  const AnimSet anims = AnimsOf(p_charName);
  if (!anims.idle.empty()) ChangeAnim(std::string(anims.idle), true, false);
}

// Started without looping; its completion is what OnAnimationComplete turns into the follow-up
// loop.
void CharacterAgitator::ChangeAnimSurprise() {
  const AnimSet anims = AnimsOf(p_charName);
  if (!anims.surprise.empty()) ChangeAnim(std::string(anims.surprise), false, false);
}

void CharacterAgitator::ChangeAnimHappy() {
  const AnimSet anims = AnimsOf(p_charName);
  if (!anims.happy.empty()) ChangeAnim(std::string(anims.happy), true, false);
}

void CharacterAgitator::StopAllSoundPlaying() {
  if (p_soundHolder_1) p_soundHolder_1->Stop();
  if (p_soundHolder_2) p_soundHolder_2->Stop();
}

// The wall finish uses this for MIREL and DREK, while the other finishes only deactivate the
// figures.
void CharacterAgitator::HideAndMute() {
  gameObject()->SetActive(false);
  if (m_audioController) m_audioController->Mute();
  if (p_soundHolder_1) p_soundHolder_1->Mute();
  if (p_soundHolder_2) p_soundHolder_2->Mute();
}

}  // namespace game
