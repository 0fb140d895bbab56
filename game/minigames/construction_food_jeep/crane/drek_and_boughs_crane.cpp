/*
 * Plays a figure's exit as a chain of skeleton animations, in which each completed animation picks
 * the next by its name. ChangeAnimCharacter arms the chain: its routine sets the animation and
 * then m_TestChangeAnim, and without that flag a completion only sounds voices. The last link
 * calls MovePimble, whose delayed Walk starts both the tween to the walk-off point and the timer
 * that Update counts down to mute the animation sounds. The end of the tween deactivates the
 * figure.
 */
#include "game/minigames/construction_food_jeep/crane/drek_and_boughs_crane.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/routines/routine.h"
#include "engine/skeleton/animation_state.h"
#include "engine/tween/transform_tweens.h"
#include "game/foundation/anim_collection.h"
#include "game/foundation/game_utils.h"

namespace game {

namespace {
using DREK = AnimCollection::DREK_CRANE;
using TANSU = AnimCollection::TANSU_DECOR;

// The enumerators must be spelled exactly like the skeleton's animations, because this text is
// both played and compared with the current name.
template <typename E>
std::string Name(E anim) {
  return std::string(engine::EnumName(anim));
}

// Sound 0 is left out because it is the moan, which the voice handlers play by itself.
const std::vector<int> kDrekCheers = {1, 2, 3};
}  // namespace

PIMBLE_REGISTER_COMPONENT(DrekAndBoughs_Crane);

void DrekAndBoughs_Crane::Reflect(engine::TypeBuilder<DrekAndBoughs_Crane>& t) {
  t.Field("p_charName", &DrekAndBoughs_Crane::p_charName, "whose figure this is")
      .Field("p_PositionStopMove", &DrekAndBoughs_Crane::p_PositionStopMove, "where the figure walks off to")
      .Field("p_soundAnimController", &DrekAndBoughs_Crane::p_soundAnimController, "the animation sounds")
      .Field("p_soundHolder", &DrekAndBoughs_Crane::p_soundHolder, "the voices")
      .Field("turnOffSoundTime", &DrekAndBoughs_Crane::turnOffSoundTime,
             "seconds after the walk starts until the animation sounds mute")
      .Method("StopSound", &DrekAndBoughs_Crane::StopSound)
      .Method("SetActivePimble", &DrekAndBoughs_Crane::SetActivePimble);
}

void DrekAndBoughs_Crane::Start() {
  m_SkeletoneAnimation = gameObject()->GetComponent<engine::SkeletonAnimation>();
  m_timer.SetCountDown(turnOffSoundTime);
  // The timer rests until Walk enables it; otherwise the sounds would mute 2 s after the scene
  // starts.
  m_timer.SetEnabled(false);
  m_TestChangeAnim = false;
  engine::AnimationState* state = m_SkeletoneAnimation ? m_SkeletoneAnimation->state() : nullptr;
  if (state == nullptr) return;
  // OnComplete may run first because its animation changes wait for the end of a frame, so
  // OnCompleteVoice still reads the name that just completed.
  state->Complete.Subscribe(this, [this](engine::TrackEntry&) {
    OnComplete();
    OnCompleteVoice();
  });
  state->Start.Subscribe(this, [this](engine::TrackEntry&) { OnStartVoice(); });
}

void DrekAndBoughs_Crane::Update() {
  if (!m_timer.IsEnabled()) return;
  m_timer.Tick(engine::Time::deltaTime());
  // Disabling the timer here makes the mute happen once per walk.
  if (m_timer.IsJustDone()) {
    if (p_soundAnimController) p_soundAnimController->Mute();
    m_timer.SetEnabled(false);
  }
}

std::string DrekAndBoughs_Crane::Current() const {
  return m_SkeletoneAnimation ? m_SkeletoneAnimation->AnimationName() : std::string();
}

// A request made while the figure is inactive is dropped, not kept for later.
void DrekAndBoughs_Crane::ChangeAnimCharacter(const std::string& name, bool loop, float delay) {
  if (gameObject()->activeInHierarchy()) StartRoutine(ChangeAnimAfter(name, loop, delay));
}

// The name is taken by value because the routine outlives the call, and callers pass temporaries.
engine::Routine DrekAndBoughs_Crane::ChangeAnimAfter(std::string name, bool loop, float delay) {
  co_await engine::WaitForSeconds{delay};
  co_await engine::WaitEndOfFrame{};
  if (!m_SkeletoneAnimation) m_SkeletoneAnimation = gameObject()->GetComponent<engine::SkeletonAnimation>();
  if (engine::AnimationState* state = m_SkeletoneAnimation ? m_SkeletoneAnimation->state() : nullptr) {
    state->SetAnimation(0, name, loop);
    // Set only after the new animation is in place, so completions during the delay cannot advance
    // an unarmed chain.
    m_TestChangeAnim = true;
  }
}

void DrekAndBoughs_Crane::SetSortingOrder(int order) {
  if (auto* skeleton = gameObject()->GetComponent<engine::SkeletonAnimation>())
    skeleton->renderer().sortingOrder = order;
}

void DrekAndBoughs_Crane::OnComplete() {
  m_NameAnimCharacter = Current();
  if (!m_TestChangeAnim) return;
  if (m_NameAnimCharacter == Name(TANSU::Decor_Car_Fun)) {
    ChangeAnimCharacter(Name(TANSU::Decor_Car_Move), true, kTansuMoveDelay);
    // The walk animation starts at 2.4 s and the movement at 2.85 s, so she steps on the spot for
    // about 0.45 s.
    MovePimble(kTansuLeaveDelay);
  } else if (m_NameAnimCharacter == Name(DREK::Drek_QuayMongMong_Up)) {
    ChangeAnimCharacter(Name(DREK::Drek_Fun), true, 0.0f);
  } else if (m_NameAnimCharacter == Name(DREK::Drek_Fun)) {
    // Drek_Fun keeps looping during the 2.3 s wait. Without clearing the flag, each further loop
    // would queue another turn; ChangeAnimAfter sets it again together with Drek_Xoay.
    m_TestChangeAnim = false;
    ChangeAnimCharacter(Name(DREK::Drek_Xoay), false, kDrekTurnDelay);
  } else if (m_NameAnimCharacter == Name(DREK::Drek_Xoay)) {
    // The run loops and matches no branch above, so the chain ends here.
    ChangeAnimCharacter(Name(DREK::Drek_Run), true, 0.0f);
    MovePimble(kDrekLeaveDelay);
  }
}

void DrekAndBoughs_Crane::MovePimble(float delay) {
  if (gameObject()->activeInHierarchy()) GameUtils::DelayCallBack(*this, delay, [this] { Walk(); });
}

void DrekAndBoughs_Crane::Walk() {
  m_timer.SetCountDown(turnOffSoundTime);
  m_timer.SetEnabled(true);
  // The speed-based tween takes distance / 200 seconds: 600 units last 3 s, so the default 2 s
  // mute falls before the arrival. Without a walk-off point the figure stays, but the timer still
  // mutes it.
  if (p_PositionStopMove) {
    engine::tween::Move(transform(), p_PositionStopMove->transform()->position(), kWalkSpeed)
        .SetSpeedBased()
        .OnComplete([this] { SetActivePimble(); }, this);
  }
  if (p_soundAnimController) {
    p_soundAnimController->Reset();
    p_soundAnimController->UnMute();
  }
}

void DrekAndBoughs_Crane::OnStartVoice() {
  if (!p_soundHolder) return;
  const std::string name = Current();
  if (p_charName == CHARACTER_ENUM::TANSU) {
    if (name == Name(TANSU::Decor_Car_Fun)) p_soundHolder->PlayRandomSounds(1.0f, false, false, false);
    return;
  }
  if (p_charName != CHARACTER_ENUM::DREK) return;
  if (name == Name(DREK::Drek_QuayMongMong) || name == Name(DREK::Drek_QuayMongMong_Up)) {
    p_soundHolder->PlaySound(0, kQuietVolume, false, false, false);
  } else if (name == Name(DREK::Drek_Fun)) {
    p_soundHolder->PlayRandomSounds(kDrekCheers, 1.0f, false, true, false);
  }
}

// Repeats DREK's voice at each completion, so it lasts as long as the animation loops. It ignores
// m_TestChangeAnim, so the cheers go on while the turn is pending.
void DrekAndBoughs_Crane::OnCompleteVoice() {
  if (!p_soundHolder || p_charName != CHARACTER_ENUM::DREK) return;
  const std::string name = Current();
  if (name == Name(DREK::Drek_QuayMongMong) || name == Name(DREK::Drek_QuayMongMong_Up)) {
    p_soundHolder->PlaySound(0, kQuietVolume, false, false, false);
  } else if (name == Name(DREK::Drek_Fun)) {
    p_soundHolder->PlayRandomSounds(kDrekCheers, 1.0f, false, false, false);
  }
}

void DrekAndBoughs_Crane::StopSound() {
  if (p_soundAnimController) p_soundAnimController->Reset();
  if (p_soundHolder) p_soundHolder->Stop();
}

void DrekAndBoughs_Crane::SetActivePimble() {
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

}  // namespace game
