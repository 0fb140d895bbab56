/*
 * Shows one of three driver skeletons and keeps its animation and the vehicle's sounds in step
 * with the jeep. Awake hides the three, then Start picks the skeleton, voices and two animation
 * names for the current character. From then on the Run and Stop methods set m_isIdle, queue an
 * animation change and play an engine sound. The skeleton's own start event closes the loop: it
 * leads to OnAnimStart, which adds a voice when the drive animation begins.
 */
#include "game/minigames/construction_food_jeep/jeep/set_anim_pimble_driver_car.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/track_entry.h"
#include "game/foundation/anim_collection.h"
#include "game/foundation/game_manager.h"

namespace game {

namespace {
using JEEP = AnimCollection::JEEP;

std::string Name(JEEP anim) { return std::string(engine::EnumName(anim)); }

void Hide(const engine::Ref<engine::SkeletonAnimation>& skeleton) {
  if (skeleton) skeleton->gameObject()->SetActive(false);
}
}  // namespace

PIMBLE_REGISTER_COMPONENT(SetAnimPimbleDriverCar);

void SetAnimPimbleDriverCar::Reflect(engine::TypeBuilder<SetAnimPimbleDriverCar>& t) {
  t.Field("p_Char_Nuvik", &SetAnimPimbleDriverCar::p_Char_Nuvik, "Nuvik's driver skeleton, also any other's")
      .Field("p_Char_Mirel", &SetAnimPimbleDriverCar::p_Char_Mirel, "Mirel's driver skeleton")
      .Field("p_Char_Tansu", &SetAnimPimbleDriverCar::p_Char_Tansu, "Tansu's driver skeleton")
      .Field("p_soundsHolder_Nuvik", &SetAnimPimbleDriverCar::p_soundsHolder_Nuvik, "Nuvik's voices")
      .Field("p_soundsHolder_Mirel", &SetAnimPimbleDriverCar::p_soundsHolder_Mirel, "Mirel's voices")
      .Field("p_soundsHolder_Tansu", &SetAnimPimbleDriverCar::p_soundsHolder_Tansu, "Tansu's voices")
      .Method("ChangeAnimPimbleDriverRun", &SetAnimPimbleDriverCar::ChangeAnimPimbleDriverRun)
      .Method("ChangeAnimPimbleDriverStop", &SetAnimPimbleDriverCar::ChangeAnimPimbleDriverStop);
}

// All three are hidden here so that Start has only the chosen one to switch on.
void SetAnimPimbleDriverCar::Awake() {
  Hide(p_Char_Nuvik);
  Hide(p_Char_Mirel);
  Hide(p_Char_Tansu);
  m_playAudioCar = gameObject()->GetComponent<PlayAudioCar>();
}

// The names, skeleton and voices are settled first because the routine and the event handler below
// depend on them. For a character outside the three, both names are empty and m_voices is null,
// yet Nuvik's skeleton is still shown.
void SetAnimPimbleDriverCar::Start() {
  const CHARACTER_ENUM character = GameManager::Instance()->CharacterName;
  m_nameWait = Get_Name_Character(character);
  m_nameDrive = Get_NameAnimPimble(character);
  m_skeleton = SkeletonOf(character);
  m_voices = VoicesOf(character);
  if (m_skeleton) m_skeleton->gameObject()->SetActive(true);
  StartRoutine(WaitForChangeAnim(m_nameWait));
  SetEventStartAnim();
  m_isIdle = true;
}

// Not a plain lookup: it also overwrites p_charName, so calling it for another character changes
// the recorded driver.
std::string SetAnimPimbleDriverCar::Get_Name_Character(CHARACTER_ENUM character) {
  p_charName = character;
  switch (character) {
    case CHARACTER_ENUM::NUVIK:
      return Name(JEEP::Nuvik_Wait);
    case CHARACTER_ENUM::MIREL:
      return Name(JEEP::Mirel_Wait);
    case CHARACTER_ENUM::TANSU:
      return Name(JEEP::Tansu_Wait);
    default:
      return {};
  }
}

std::string SetAnimPimbleDriverCar::Get_NameAnimPimble(CHARACTER_ENUM character) {
  switch (character) {
    case CHARACTER_ENUM::NUVIK:
      return Name(JEEP::Nuvik_Drive);
    case CHARACTER_ENUM::MIREL:
      return Name(JEEP::Mirel_Drive);
    case CHARACTER_ENUM::TANSU:
      return Name(JEEP::Tansu_Drive);
    default:
      return {};
  }
}

// The default case falls back to Nuvik, unlike VoicesOf, whose default is null. A substitute
// driver is therefore seen but not heard.
engine::SkeletonAnimation* SetAnimPimbleDriverCar::SkeletonOf(CHARACTER_ENUM character) const {
  switch (character) {
    case CHARACTER_ENUM::MIREL:
      return p_Char_Mirel.get();
    case CHARACTER_ENUM::TANSU:
      return p_Char_Tansu.get();
    default:
      return p_Char_Nuvik.get();
  }
}

AudioHolder* SetAnimPimbleDriverCar::VoicesOf(CHARACTER_ENUM character) const {
  switch (character) {
    case CHARACTER_ENUM::NUVIK:
      return p_soundsHolder_Nuvik.get();
    case CHARACTER_ENUM::MIREL:
      return p_soundsHolder_Mirel.get();
    case CHARACTER_ENUM::TANSU:
      return p_soundsHolder_Tansu.get();
    default:
      return nullptr;
  }
}

// Needs m_skeleton, so it can run only after Start has chosen it; without a skeleton or a state no
// voice is ever triggered.
void SetAnimPimbleDriverCar::SetEventStartAnim() {
  if (!m_skeleton) return;
  engine::AnimationState* state = m_skeleton->state();
  if (state == nullptr) return;
  state->Start.Subscribe(this, [this](engine::TrackEntry&) { OnAnimStart(); });
}

void SetAnimPimbleDriverCar::OnAnimStart() {
  // The animation now on track 0 decides, as for every skeleton handler.
  if (m_nameDrive.empty() || !m_voices || !m_skeleton) return;
  // The wait animation raises the same event, and this comparison keeps it silent.
  if (m_skeleton->AnimationName() != m_nameDrive) return;
  m_voices->PlayRandomSounds(1.0f, false, false, false);
}

// The flag is cleared whether or not Run starts anything, so an idle sound still pending from the
// last stop finds it false and stays quiet.
void SetAnimPimbleDriverCar::ChangeAnimPimbleDriverRun() {
  m_isIdle = false;
  Run(WaitForChangeAnim(m_nameDrive));
  PlayEngineSound(PlayAudioCar::kCodeMove);
}

// The stop sound plays at once and the idle sound follows from WaitForIdle, which reads the flag
// set here when its delay is over.
void SetAnimPimbleDriverCar::ChangeAnimPimbleDriverStop() {
  m_isIdle = true;
  Run(WaitForChangeAnim(m_nameWait));
  PlayEngineSound(PlayAudioCar::kCodeStop);
  Run(WaitForIdle());
}

// The name is taken by value because the routine resumes after the caller has returned. The
// skeleton is tested after the wait, not before, since it may have gone in between.
engine::Routine SetAnimPimbleDriverCar::WaitForChangeAnim(std::string name) {
  co_await engine::WaitEndOfFrame{};
  if (name.empty() || !m_skeleton) co_return;
  if (engine::AnimationState* state = m_skeleton->state()) state->SetAnimation(0, name, true);
}

// The flag is read after the delay, not at the stop. With a stop at 0 s and a run at 0.5 s, the
// check at 1.2 s finds m_isIdle false and plays nothing.
engine::Routine SetAnimPimbleDriverCar::WaitForIdle() {
  co_await engine::WaitForSeconds{kIdleDelay};
  if (m_isIdle) PlayEngineSound(PlayAudioCar::kCodeIdle);
}

void SetAnimPimbleDriverCar::Run(engine::Routine routine) {
  // A driver hidden with the finished play has nothing left to animate.
  if (gameObject()->activeInHierarchy()) StartRoutine(std::move(routine));
}

void SetAnimPimbleDriverCar::PlayEngineSound(int code) {
  if (m_playAudioCar) m_playAudioCar->Play(code, CAR_TYPE::JEEP);
}

}  // namespace game
