/*
 * Scrolls the garbage truck's two panels once per frame by handing speed times frame time to a
 * TwoTileRoad. Speed and the stop flag are class-wide, so Start puts both back before the first
 * Update. Update turns changes of the stop flag into single idle and run calls on the truck.
 */
#include "game/minigames/road_rescue/two_tile_road/move_bg_garbage.h"

#include "engine/core/static_state.h"
#include "engine/core/time.h"
#include "game/foundation/game_utils.h"

namespace game {

namespace {
engine::Static<int> g_speed{MoveBG_Garbage::kStartSpeed};
engine::Static<bool> g_stop{false};
}  // namespace

PIMBLE_REGISTER_COMPONENT(MoveBG_Garbage);

int& MoveBG_Garbage::Speed() { return g_speed.get(); }

bool& MoveBG_Garbage::p_StopBG() { return g_stop.get(); }

void MoveBG_Garbage::Reflect(engine::TypeBuilder<MoveBG_Garbage>& t) {
  t.Field("p_Background_1", &MoveBG_Garbage::p_Background_1, "the panel standing at the start point")
      .Field("p_Background_2", &MoveBG_Garbage::p_Background_2, "the panel standing at the end point")
      .Field("p_GarbageCar", &MoveBG_Garbage::p_GarbageCar, "the garbage truck");
}

void MoveBG_Garbage::Start() {
  m_road.Begin(p_Background_1.get(), p_Background_2.get());
  m_Garbage_CarClass = TakeRoadVehicle(p_GarbageCar.get());
  Speed() = kStartSpeed;
  p_StopBG() = false;
  m_IsStop = false;
}

void MoveBG_Garbage::Update() {
  m_road.TestWrap();
  RoadVehicle* truck = AsRoadVehicle(m_Garbage_CarClass);
  if (p_StopBG()) {
    // m_IsStop remembers the last answer, so the truck hears of a change once; a stop set and
    // cleared between two Updates does not reach it.
    if (!m_IsStop) {
      m_IsStop = true;
      if (truck != nullptr) truck->RoadIdle();
    }
    return;
  }
  if (m_IsStop) {
    m_IsStop = false;
    if (truck != nullptr) truck->RoadRun();
  }
  m_road.Move(static_cast<float>(Speed()) * engine::Time::deltaTime(), TwoTileRoad::Trailing::OwnHeight);
}

void MoveBG_Garbage::OnDestroy() { GameUtils::CleanMemory(); }

}  // namespace game
