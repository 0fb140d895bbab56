/*
 * Drives the ambulance's part of the minigame from two kinds of event: trigger contacts, which
 * brake the car or let the road go on, and finished animations, which carry the rescue from one
 * clip to the next. Both look at Stage() first and act differently in stages 1 and 2. The car and
 * the scrolling road are tied together by the shared flag MoveBG_Ambulance::ST_Stop() and by the
 * road object that Road() returns, which may be null.
 */
#include "game/minigames/road_rescue/ambulance/ambulance_car.h"

#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "game/foundation/anim_collection.h"
#include "game/foundation/game_utils.h"
#include "game/minigames/road_rescue/ambulance/pimble_ambulance.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_ambulance.h"

namespace game {

namespace {
using AMBULANCE = AnimCollection::AMBULANCE;

engine::Static<engine::Ref<AmbulanceCar>> g_instance;

std::string Name(AMBULANCE anim) { return std::string(engine::EnumName(anim)); }

constexpr const char* kItemTag = "Item";
constexpr const char* kBotsTag = "Bots";
}  // namespace

PIMBLE_REGISTER_COMPONENT(AmbulanceCar);

AmbulanceCar* AmbulanceCar::ST_Instance() { return g_instance.get().get(); }

void AmbulanceCar::Reflect(engine::TypeBuilder<AmbulanceCar>& t) {
  t.Base<RoadCar>()
      .Field("p_PositionStop", &AmbulanceCar::p_PositionStop, "where the ambulance pulls up for the rescue")
      .Field("p_ShadowPimble", &AmbulanceCar::p_ShadowPimble, "the injured character's shadow")
      .Field("p_pimbleOlka", &AmbulanceCar::p_pimbleOlka, "the injured character")
      .Field("p_SpeedCar", &AmbulanceCar::p_SpeedCar, "road speed after the roadside idle")
      .Method("StopForestCar", &AmbulanceCar::StopForestCar);
}

void AmbulanceCar::Awake() {
  RoadCar::Awake();
  // The first ambulance to wake keeps the slot. OnDestroy compares before clearing, so another
  // copy going away does not unregister it.
  if (!g_instance.get()) g_instance = engine::Ref<AmbulanceCar>(this);
}

void AmbulanceCar::OnDestroy() {
  if (g_instance.get().get() == this) g_instance = engine::Ref<AmbulanceCar>();
  RoadCar::OnDestroy();
}

void AmbulanceCar::Start() {
  p_TestAnimAmbulance2 = false;
  DriveIn(kDriveInSeconds);
}

StagedRoad* AmbulanceCar::Road() const { return MoveBG_Ambulance::ST_Instance(); }

int AmbulanceCar::SoundCode(const std::string& name) const { return SoundCodeIn<AMBULANCE>(name); }

void AmbulanceCar::ChangeAnimAmbulance(const std::string& _Name, bool _Loop, float _Timer) {
  ChangeAnim(_Name, _Loop, _Timer);
}

void AmbulanceCar::MoveCar(engine::Vector3 _PositionStop, float _Speed, bool _IsStop) {
  if (!_IsStop) {
    MoveTo(_PositionStop, _Speed, nullptr);
    return;
  }
  // The stop runs on arrival, as the move's completion callback; without _IsStop there is no
  // callback and the car keeps its current animation.
  MoveTo(_PositionStop, _Speed, [this] { StopCar(kStopRollSpeed, kStopRollSeconds); });
}

void AmbulanceCar::Brake() {
  MoveBG_Ambulance::ST_Stop() = true;
  StopCar(kBrakeSpeed, kBrakeSeconds);
}

void AmbulanceCar::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other == nullptr) return;
  engine::GameObject* object = other->gameObject();
  const int stage = Stage();
  if (stage == 1) {
    // Once the waiting character has been tapped nothing at the roadside
    // can be answered any more (bots refuse taps, the character is gone),
    // so nothing there stops the ambulance.
    const bool answered = Pimble_Ambulance::ST_IsClick();
    if (object->tag() == kItemTag) {
      if (!answered) Brake();
      SetEnabledBoxCLD(object);
    } else if (object->tag() == kBotsTag && !answered) {
      Brake();
    }
  } else if (stage == 2 && object->name() != kPimbleItem2Name) {
    MoveBG_Ambulance::ST_Stop() = true;
    SetEnabledBoxCLD(object);
    if (p_PositionStop) MoveCar(p_PositionStop->transform()->position(), kPullUpSeconds, true);
    if (StagedRoad* road = Road()) road->SetMoveBG(kRescueRollSpeed, kRescueRollSeconds);
  }
}

void AmbulanceCar::OnTriggerExit2D(engine::Collider2D* other) {
  if (other == nullptr || Stage() != 1) return;
  engine::GameObject* object = other->gameObject();
  // Items are ignored on leaving, and a bot that has left lets the road run again unless the
  // waiting character was already tapped. Whatever gets past both tests is treated as that
  // character being picked up: the road stops, the car idles and vibrates, and the object is
  // hidden.
  if (object->tag() == kItemTag) return;
  if (object->tag() == kBotsTag) {
    if (!Pimble_Ambulance::ST_IsClick()) MoveBG_Ambulance::ST_Stop() = false;
    return;
  }
  MoveBG_Ambulance::ST_Stop() = true;
  ChangeAnim(kIdle, true, 0.0f);
  SetVibrating(true);
  if (object->activeSelf()) object->SetActive(false);
}

void AmbulanceCar::StopForestCar() {
  // The delayed call holds a Ref instead of a bare pointer, so it does nothing if the ambulance is
  // destroyed during the wait.
  engine::Ref<AmbulanceCar> self(this);
  GameUtils::DelayCallBack(*this, kRunOnDelay, [self] {
    if (!self) return;
    MoveBG_Ambulance::ST_Stop() = false;
    if (StagedRoad* road = self->Road()) road->p_SpeedBG = self->p_SpeedCar;
  });
  SetVibrating(false);
}

void AmbulanceCar::OnAnimationComplete(const std::string& name) {
  // While m_IsChangeAnim is set, finished animations are ignored, so one completion cannot start
  // the next clip twice.
  if (m_IsChangeAnim) return;
  const int stage = Stage();
  if (stage == 1) {
    if (name != kStop) return;
    m_IsChangeAnim = true;
    ChangeAnim(kIdle, true, 0.0f);
  } else if (stage == 2) {
    // The latch is set before the name is known and released again in the branches that start no
    // clip. The chain runs kStop, Cap_Cuu_1, then Cap_Cuu_2 in a loop; this handler does not start
    // Cap_Cuu_3, it waits for it to end.
    m_IsChangeAnim = true;
    if (name == kStop) {
      ChangeAnim(Name(AMBULANCE::Cap_Cuu_1), false, 0.0f);
    } else if (name == Name(AMBULANCE::Cap_Cuu_1)) {
      ChangeAnim(Name(AMBULANCE::Cap_Cuu_2), true, 0.0f);
    } else if (name == Name(AMBULANCE::Cap_Cuu_2)) {
      p_TestAnimAmbulance2 = true;
      m_IsChangeAnim = false;  // every pass of the open stretcher counts
    } else if (name == Name(AMBULANCE::Cap_Cuu_3)) {
      AfterLoading();
    } else {
      m_IsChangeAnim = false;
    }
  }
}

void AmbulanceCar::AfterLoading() {
  if (p_ShadowPimble) p_ShadowPimble->SetActive(false);
  if (p_pimbleOlka) p_pimbleOlka->SetActive(false);
  ChangeAnim(kRun, true, kLoadedRunDelay);
  if (StagedRoad* road = Road()) road->SetMoveBG(kLoadedSpeed, StagedRoad::kKeepMoving);
  // Passing false leaves out the stop on arrival, so the run animation goes on once the car is
  // back at its driving place.
  if (p_PositionBegin) MoveCar(p_PositionBegin->transform()->position(), kBackSeconds, false);
}

}  // namespace game
