/*
 * Plays a figure's wait, scare, calm and celebration animations on request and lets skeleton
 * events carry them further. The SetAnim methods choose a name by p_charName and record the
 * request in p_animStatus, which filters out most repeats. ExtendFuntionStart hooks up the event
 * handlers: OnAnimComplete starts the follow-up animation, while OnStartVoice and OnCompleteVoice
 * pick sounds. The handlers decide by the name of the animation current when they run, not by
 * p_animStatus, so a change of animation names affects both paths.
 */
#include "game/minigames/road_rescue/police/character_police.h"

#include "engine/skeleton/animation_state.h"
#include "game/foundation/anim_collection.h"
#include "game/minigames/road_rescue/balcony/figure_voices.h"

namespace game {

namespace {
using OLKA = AnimCollection::OLKA;
using DREK = AnimCollection::DREK_POLICE;
using MIREL = AnimCollection::MIREL;

using FigureVoices::Name;

constexpr const char* kScreamOl = "Scream-Ol";
constexpr const char* kSadMq = "Sad-Mq";
constexpr const char* kHappyMq = "Happy-Mq";
constexpr const char* kScareDk = "Scare-Dk";

// One name for each of the four requests; AnimsOf fills them by position, so the order of the
// fields matters.
struct Anims {
  std::string idle, scare, calm, fun;
};

// A character without police animations gets four empty names, which Play passes over.
Anims AnimsOf(CHARACTER_ENUM character) {
  switch (character) {
    case CHARACTER_ENUM::OLKA:
      return {Name(OLKA::Olka_Police_Wait), Name(OLKA::Olka_Police_Light),
              Name(OLKA::Olka_Police_AfterLight_Wait), Name(OLKA::Olka_Police_Fun)};
    case CHARACTER_ENUM::DREK:
      return {Name(DREK::Drek_Wait), Name(DREK::Drek_Light), Name(DREK::Drek_AfterLight_Wait),
              Name(DREK::Drek_Fun)};
    case CHARACTER_ENUM::MIREL:
      return {Name(MIREL::Mir_Wait), Name(MIREL::Mir_Light), Name(MIREL::Mir_AfterLight_Wait),
              Name(MIREL::Mir_Fun)};
    default:
      return {};
  }
}
}  // namespace

PIMBLE_REGISTER_COMPONENT(CharacterPolice);

void CharacterPolice::Reflect(engine::TypeBuilder<CharacterPolice>& t) {
  t.Base<Character>().Field("p_soundsHolder", &CharacterPolice::p_soundsHolder, "the figure's voices");
}

std::string CharacterPolice::IdleAnim(CHARACTER_ENUM character) { return AnimsOf(character).idle; }
std::string CharacterPolice::ScareAnim(CHARACTER_ENUM character) { return AnimsOf(character).scare; }
std::string CharacterPolice::CalmAnim(CHARACTER_ENUM character) { return AnimsOf(character).calm; }
std::string CharacterPolice::FunAnim(CHARACTER_ENUM character) { return AnimsOf(character).fun; }

// Without a skeleton the name is empty, so callers need no null test of their own.
std::string CharacterPolice::Current() const {
  return p_skeAnim ? p_skeAnim->AnimationName() : std::string();
}

// An empty name leaves the running animation alone, though the calling SetAnim method still
// updates p_animStatus.
void CharacterPolice::Play(const std::string& name, bool loop) {
  if (!name.empty()) ChangeAnim(name, loop, false);
}

void CharacterPolice::SetAnimIdle() {
  if (p_animStatus == ANIM_STATUS::IDLE) return;
  Play(IdleAnim(p_charName), true);
  p_animStatus = ANIM_STATUS::IDLE;
}

// The status test lets a caller repeat this while the light stays near without starting the fright
// over again.
void CharacterPolice::SetAnimScare() {
  if (p_animStatus == ANIM_STATUS::SCARE) return;
  Play(ScareAnim(p_charName), false);
  p_animStatus = ANIM_STATUS::SCARE;
}

// The status becomes IDLE while the calm-down is still playing, so a SetAnimIdle call in that time
// does nothing; OnAnimComplete leads on to the wait.
void CharacterPolice::SetAnimNoMoreScare() {
  if (p_animStatus == ANIM_STATUS::IDLE) return;
  Play(CalmAnim(p_charName), false);
  p_animStatus = ANIM_STATUS::IDLE;
}

// Unlike the other three requests this one has no status test, so each call asks for the
// celebration again.
void CharacterPolice::SetAnimFun() {
  Play(FunAnim(p_charName), true);
  p_animStatus = ANIM_STATUS::FUN;
}

void CharacterPolice::ExtendFuntionStart() {
  if (!p_skeAnim) return;
  engine::AnimationState* state = p_skeAnim->state();
  if (state == nullptr) return;
  // Complete gets two handlers, and the one that may switch animations is subscribed first.
  // OnCompleteVoice reads the current name for itself, which may by then be the follow-up and not
  // the animation that ended.
  state->Complete.Subscribe(this, [this](engine::TrackEntry&) { OnAnimComplete(); });
  state->Start.Subscribe(this, [this](engine::TrackEntry&) { OnStartVoice(); });
  state->Complete.Subscribe(this, [this](engine::TrackEntry&) { OnCompleteVoice(); });
}

void CharacterPolice::OnAnimComplete() {
  // Test after test on what is current now: the light animation leads on
  // to the after-light loop within this one handler.
  switch (p_charName) {
    case CHARACTER_ENUM::OLKA:
      if (Current() == Name(OLKA::Olka_Police_Light)) Play(Name(OLKA::Olka_Police_AfterLight), false);
      if (Current() == Name(OLKA::Olka_Police_AfterLight))
        Play(Name(OLKA::Olka_Police_AfterLight_Loop), true);
      if (Current() == Name(OLKA::Olka_Police_AfterLight_Wait)) Play(Name(OLKA::Olka_Police_Wait), true);
      break;
    case CHARACTER_ENUM::DREK:
      if (Current() == Name(DREK::Drek_Light)) {
        // Spoken here because the next two tests replace "Drek_Light" within this same call; a
        // later completion no longer sees that name.
        if (p_soundsHolder) p_soundsHolder->PlayRandomSounds(1.0f, false, false, false);
        Play(Name(DREK::Drek_AfterLight), false);
      }
      if (Current() == Name(DREK::Drek_AfterLight)) Play(Name(DREK::Drek_AfterLight_Loop), true);
      if (Current() == Name(DREK::Drek_AfterLight_Wait)) Play(Name(DREK::Drek_Wait), true);
      break;
    case CHARACTER_ENUM::MIREL:
      // MIREL has no separate loop animation: her after-light one is itself looped and runs until
      // another request replaces it.
      if (Current() == Name(MIREL::Mir_Light)) Play(Name(MIREL::Mir_AfterLight), true);
      if (Current() == Name(MIREL::Mir_AfterLight_Wait)) Play(Name(MIREL::Mir_Wait), true);
      break;
    default:
      break;
  }
}

// DREK has no voice on start; his sounds come from the two completion handlers. The flag passed is
// true here and false in OnCompleteVoice.
void CharacterPolice::OnStartVoice() {
  const std::string current = Current();
  if (p_charName == CHARACTER_ENUM::OLKA) {
    if (current == Name(OLKA::Olka_Police_Wait)) FigureVoices::SayFirstTwo(p_soundsHolder.get(), true);
    if (current == Name(OLKA::Olka_Police_AfterLight_Loop))
      FigureVoices::Say(p_soundsHolder.get(), kScreamOl, true);
  }
  if (p_charName == CHARACTER_ENUM::MIREL) {
    if (current == Name(MIREL::Mir_Wait)) FigureVoices::SayFirstTwo(p_soundsHolder.get(), true);
    if (current == Name(MIREL::Mir_AfterLight)) FigureVoices::Say(p_soundsHolder.get(), kSadMq, true);
    if (current == Name(MIREL::Mir_Fun)) FigureVoices::Say(p_soundsHolder.get(), kHappyMq, true);
  }
}

void CharacterPolice::OnCompleteVoice() {
  const std::string current = Current();
  if (p_charName == CHARACTER_ENUM::OLKA) {
    if (current == Name(OLKA::Olka_Police_Wait)) FigureVoices::SayFirstTwo(p_soundsHolder.get(), false);
    if (current == Name(OLKA::Olka_Police_AfterLight_Loop))
      FigureVoices::Say(p_soundsHolder.get(), kScreamOl, false);
  }
  if (p_charName == CHARACTER_ENUM::DREK && current == Name(DREK::Drek_AfterLight_Loop))
    FigureVoices::Say(p_soundsHolder.get(), kScareDk, false);
  // From here on only MIREL's animations are left to test.
  if (p_charName != CHARACTER_ENUM::MIREL) return;
  if (current == Name(MIREL::Mir_Wait)) FigureVoices::SayFirstTwo(p_soundsHolder.get(), false);
  if (current == Name(MIREL::Mir_AfterLight)) FigureVoices::Say(p_soundsHolder.get(), kSadMq, false);
  if (current == Name(MIREL::Mir_Fun)) {
    // With kFunCycle at 3, completions 1 and 2 put the happy sound on the blacklist; completion 3
    // clears the list and sets the count back to 0, so the pattern repeats.
    loopCount += 1;
    if (!m_audioController) return;
    if (loopCount < kFunCycle) {
      m_audioController->RegisterBlacklist(kHappyMq);
    } else {
      m_audioController->ClearBlacklist();
      loopCount = 0;
    }
  }
}

}  // namespace game
