/*
 * Steps a two-tile road and couples it to the stages of the play. A subclass calls StepRoad, which
 * lets TwoTileRoad report a wrap, passes it to OnWrap and then moves the panels. The stop flag
 * gates all of this; SetMoveBG clears it and may set it again later through a routine.
 */
#include "game/minigames/road_rescue/two_tile_road/staged_road.h"

#include <cstddef>

#include "game/foundation/game_utils.h"

namespace game {

void StagedRoad::Reflect(engine::TypeBuilder<StagedRoad>& t) {
  t.Field("p_Background1", &StagedRoad::p_Background1, "the panel standing at the start point")
      .Field("p_Background2", &StagedRoad::p_Background2, "the panel standing at the end point")
      .Field("p_ListItems", &StagedRoad::p_ListItems, "roadside groups in stage order")
      .Field("p_SpeedBG", &StagedRoad::p_SpeedBG, "road speed, world units per second")
      .Field("p_IsItem", &StagedRoad::p_IsItem, "the stage of the play")
      .Method("RunActionOnSetActive", &StagedRoad::RunActionOnSetActive);
}

void StagedRoad::Start() {
  m_road.Begin(p_Background1.get(), p_Background2.get());
  StopFlag() = true;
}

void StagedRoad::OnDestroy() { GameUtils::CleanMemory(); }

engine::GameObject* StagedRoad::Group(int index) const {
  // Scene data may list fewer groups than the play reaches.
  if (index < 0 || static_cast<std::size_t>(index) >= p_ListItems.size()) return nullptr;
  return p_ListItems[static_cast<std::size_t>(index)].get();
}

void StagedRoad::SetMoveBG(float speed, float timer) { StartRoutine(MoveFor(speed, timer)); }

engine::Routine StagedRoad::MoveFor(float speed, float timer) {
  p_SpeedBG = speed;
  StopFlag() = false;
  if (timer == kKeepMoving) co_return;
  co_await engine::WaitForSeconds{timer};
  StopFlag() = true;
}

void StagedRoad::StepRoad(float seconds) {
  // No wrap test runs while stopped, so a landing made just before the stop is answered on the
  // first step after it.
  if (StopFlag()) {
    m_ChangAnimStart = false;
    return;
  }
  const TwoTileRoad::Wrap wrap = m_road.TestWrap();
  // OnWrap comes before the move, so a speed it sets already applies to this step.
  if (wrap != TwoTileRoad::Wrap::None) OnWrap(wrap);
  m_road.Move(p_SpeedBG * seconds, TwoTileRoad::Trailing::StartHeight);
  if (!m_ChangAnimStart) {
    m_ChangAnimStart = true;
    if (RoadVehicle* vehicle = Vehicle()) vehicle->RoadRun();
  }
}

void StagedRoad::AdvanceItems(bool showAlways) {
  bool taken = false;
  if (m_ObjItem && m_ObjItem->activeSelf()) {
    m_ObjItem->SetActive(false);
    // Stages count from 1 and groups from 0, so p_IsItem before its increment is the index of the
    // next group: stage 1 takes group 1, the second in the list. Past the end of the list the
    // current group becomes null and nothing is shown.
    m_ObjItem = engine::Ref<engine::GameObject>(Group(p_IsItem));
    taken = true;
  }
  if ((showAlways || taken) && m_ObjItem && !m_ObjItem->activeSelf()) m_ObjItem->SetActive(true);
  ++p_IsItem;
}

void StagedRoad::RunActionOnSetActive() {
  if (!m_ObjItem || !m_ObjItem->activeSelf()) return;
  m_ObjItem->SetActive(false);
  m_ObjItem = engine::Ref<engine::GameObject>(Group(3));
  if (m_ObjItem && !m_ObjItem->activeSelf()) m_ObjItem->SetActive(true);
}

}  // namespace game
