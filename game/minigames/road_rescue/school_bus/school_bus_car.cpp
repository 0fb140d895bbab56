/*
 * Links the bus's animation and movement to the road's speed. Touching a stage 1 item sets
 * MoveBG_SchoolBus::ST_Stop, the flag that lets passengers be dragged, and RunOnNextFrame clears
 * it. That restart is reached from StopForestCar at the end of a vibration, or directly from
 * RunOnAfterVibration if none is playing. Delayed calls hold a Ref to the bus and test it when
 * they fire, since the bus may be gone by then.
 */
#include "game/minigames/road_rescue/school_bus/school_bus_car.h"

#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "game/foundation/anim_collection.h"
#include "game/foundation/game_utils.h"
#include "game/journey/stb_loader.h"
#include "game/minigames/road_rescue/school_bus/minigame_school_bus.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_school_bus.h"

namespace game {

namespace {
engine::Static<engine::Ref<SchoolBusCar>> g_instance;
constexpr const char* kItemTag = "Item";
}  // namespace

PIMBLE_REGISTER_COMPONENT(SchoolBusCar);

SchoolBusCar* SchoolBusCar::ST_Instance() { return g_instance.get().get(); }

void SchoolBusCar::Reflect(engine::TypeBuilder<SchoolBusCar>& t) {
  t.Base<RoadCar>()
      .Field("p_sLoader", &SchoolBusCar::p_sLoader, "the scene's storyboard loader; may be empty")
      .Field("p_SpeedCar", &SchoolBusCar::p_SpeedCar, "road speed when the road runs on after a vibration")
      .Method("StopForestCar", &SchoolBusCar::StopForestCar)
      .Method("SetVibrateCar", &SchoolBusCar::SetVibrateCar);
}

void SchoolBusCar::Awake() {
  RoadCar::Awake();
  if (!g_instance.get()) g_instance = engine::Ref<SchoolBusCar>(this);
}

void SchoolBusCar::OnDestroy() {
  if (g_instance.get().get() == this) g_instance = engine::Ref<SchoolBusCar>();
  RoadCar::OnDestroy();
}

void SchoolBusCar::Start() {
  p_IsStopForestCar = false;
  DriveIn(kDriveInSeconds);
}

StagedRoad* SchoolBusCar::Road() const { return MoveBG_SchoolBus::ST_Instance(); }

int SchoolBusCar::SoundCode(const std::string& name) const {
  return SoundCodeIn<AnimCollection::SCHOOL_BUS>(name);
}

void SchoolBusCar::ChangeAnimSchoolBus(const std::string& _Name, bool _Loop, float _Timer) {
  ChangeAnim(_Name, _Loop, _Timer);
}

void SchoolBusCar::OnAnimationComplete(const std::string& name) {
  // m_IsChangeAnim lets only the first finished stop animation switch to idle for as long as it
  // stays set.
  if (name != kStop || m_IsChangeAnim) return;
  m_IsChangeAnim = true;
  ChangeAnim(kIdle, true, 0.0f);
}

void SchoolBusCar::MoveCar(engine::Vector3 _PositionStop, float _Speed, bool _IsStop, float _SpeedNoStop) {
  // The callback runs on arrival, so the road keeps its speed during the move.
  MoveTo(_PositionStop, _Speed, [this, _IsStop, _SpeedNoStop] {
    if (_IsStop) {
      StopCar(kStopRollSpeed, kStopRollSeconds);
    } else {
      SetSpeedBG(_SpeedNoStop);
    }
  });
}

void SchoolBusCar::RoadMoveTo(engine::Vector3 position, float seconds, float speedAfter) {
  MoveCar(position, seconds, false, speedAfter);
}

void SchoolBusCar::SetSpeedBG(float speed) {
  if (StagedRoad* road = Road()) road->p_SpeedBG = speed;
}

void SchoolBusCar::OnTriggerEnter2D(engine::Collider2D* other) {
  // Other stages ignore items, so the bus brakes for them only in stage 1.
  if (other == nullptr || Stage() != 1 || other->gameObject()->tag() != kItemTag) return;
  MoveBG_SchoolBus::ST_Stop() = true;
  StopCar(kBrakeSpeed, kBrakeSeconds);
  SetEnabledBoxCLD(other->gameObject());
}

void SchoolBusCar::SetVibrateCar() {
  SetVibrating(true);
  if (Stage() != 2 || !p_PositionBegin) return;
  engine::Ref<SchoolBusCar> self(this);
  // The bus arrives 0.7 + 19 = 19.7 s after the call. Runners sent back by a dragged-in passenger
  // need 0.5 + 9 = 9.5 s, so their win is asked for while the bus is still moving.
  GameUtils::DelayCallBack(*this, kBackDelay, [self] {
    if (self && self->p_PositionBegin) {
      self->MoveCar(self->p_PositionBegin->transform()->position(), kBackSeconds, false, kBackSpeed);
    }
  });
}

void SchoolBusCar::StopForestCar() {
  // The flag is still false after the first bus-stop boarding, so that vibration ends with the
  // road standing.
  if (p_IsStopForestCar) RunOnNextFrame();
  SetVibrating(false);
}

void SchoolBusCar::RunOnAfterVibration(float speed) {
  // Speed and flag are stored before the vibration is tested, because either path to the restart
  // relies on them.
  p_SpeedCar = speed;
  p_IsStopForestCar = true;
  // A vibration already over has no end left to restart the road.
  const bool vibrating = m_animator && m_animator->enabled() && m_animator->GetBool(kVibrate);
  if (!vibrating) RunOnNextFrame();
}

void SchoolBusCar::RunOnNextFrame() {
  engine::Ref<SchoolBusCar> self(this);
  GameUtils::DelayCallBack(*this, 0.0f, [self] {
    if (!self) return;
    // Clearing the stop flag also ends the permission to drag passengers in stage 1.
    MoveBG_SchoolBus::ST_Stop() = false;
    self->SetSpeedBG(self->p_SpeedCar);
  });
}

void SchoolBusCar::Finish(float _Timer) {
  engine::Ref<SchoolBusCar> self(this);
  GameUtils::DelayCallBack(*this, _Timer, [self] {
    if (!self) return;
    // The manager is looked up when the wait ends, and without one no win is passed on.
    if (MinigameSchoolBus* manager = MinigameSchoolBus::Instane()) manager->Finish(self->p_sLoader.get());
  });
}

}  // namespace game
