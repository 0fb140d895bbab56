/*
 * Runs the school bus's road on top of StagedRoad, with a class-wide stop flag and instance
 * reference. Awake finds the bus and claims the instance if it is free; FixedUpdate hands the
 * physics step to StepRoad, which calls back into OnWrap and Vehicle.
 */
#include "game/minigames/road_rescue/two_tile_road/move_bg_school_bus.h"

#include "engine/core/static_state.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

namespace {
engine::Static<bool> g_stop{true};
engine::Static<engine::Ref<MoveBG_SchoolBus>> g_instance;
}  // namespace

PIMBLE_REGISTER_COMPONENT(MoveBG_SchoolBus);

bool& MoveBG_SchoolBus::ST_Stop() { return g_stop.get(); }

MoveBG_SchoolBus* MoveBG_SchoolBus::ST_Instance() { return g_instance.get().get(); }

void MoveBG_SchoolBus::Reflect(engine::TypeBuilder<MoveBG_SchoolBus>& t) {
  t.Base<StagedRoad>()
      .Field("p_SchoolBus", &MoveBG_SchoolBus::p_SchoolBus, "the bus")
      .Field("p_PosStop", &MoveBG_SchoolBus::p_PosStop, "the bus's second place on the screen");
}

void MoveBG_SchoolBus::Awake() {
  m_SchoolBusClass = TakeRoadVehicle(p_SchoolBus.get());
  if (!g_instance.get()) g_instance = engine::Ref<MoveBG_SchoolBus>(this);
}

void MoveBG_SchoolBus::OnDestroy() {
  if (g_instance.get().get() == this) g_instance = engine::Ref<MoveBG_SchoolBus>();
  StagedRoad::OnDestroy();
}

RoadVehicle* MoveBG_SchoolBus::Vehicle() const { return AsRoadVehicle(m_SchoolBusClass); }

void MoveBG_SchoolBus::FixedUpdate() { StepRoad(engine::Time::fixedDeltaTime()); }

void MoveBG_SchoolBus::OnWrap(TwoTileRoad::Wrap wrap) {
  // AdvanceItems raises p_IsItem to 2 below, so later A wraps return here.
  if (wrap != TwoTileRoad::Wrap::A || p_IsItem != 1) return;
  // AdvanceItems replaces whatever m_ObjItem holds, so group 0 must be current first; group 1
  // follows only if group 0 was showing.
  m_ObjItem = engine::Ref<engine::GameObject>(Group(0));
  AdvanceItems(false);
  p_SpeedBG = kStage2Speed;
  RoadVehicle* bus = Vehicle();
  if (p_PosStop && bus != nullptr) {
    bus->RoadMoveTo(p_PosStop->transform()->position(), kSecondPlaceSeconds, kSpeedAtSecondPlace);
  }
}

}  // namespace game
