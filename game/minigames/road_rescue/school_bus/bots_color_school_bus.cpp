/*
 * Turns pointer events into a drag and then into a boarding or a tween back to the start.
 * OnMouseDown fixes the offset, Update moves the passenger while the drag lasts, and OnMouseUp
 * judges the drop. Board latches p_IsInCar and starts a tween whose end runs BotInCar, which
 * counts boardings in stage 1 and otherwise fires the run-back request. The count, the boarded
 * flag and the request are static, so passengers share them.
 */
#include "game/minigames/road_rescue/school_bus/bots_color_school_bus.h"

#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/foundation/game_utils.h"
#include "game/minigames/road_rescue/school_bus/bots_run_school_bus.h"
#include "game/minigames/road_rescue/school_bus/hand_move.h"
#include "game/minigames/road_rescue/school_bus/school_bus_car.h"
#include "game/minigames/road_rescue/two_tile_road/drop_drag.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_school_bus.h"

namespace game {

namespace {
engine::Static<int> g_countBots{BotsColorSchoolBus::kBusStopPassengers};
engine::Static<bool> g_inCar{false};
engine::Event<> g_onMoveBack;

// Without a road this gives 0, which callers treat like stage 2, since they test only for 1.
int Stage() {
  const MoveBG_SchoolBus* road = MoveBG_SchoolBus::ST_Instance();
  return road != nullptr ? road->p_IsItem : 0;
}
}  // namespace

PIMBLE_REGISTER_COMPONENT(BotsColorSchoolBus);

int& BotsColorSchoolBus::ST_CountBots() { return g_countBots.get(); }
bool& BotsColorSchoolBus::ST_InCar() { return g_inCar.get(); }
engine::Event<>& BotsColorSchoolBus::OnMoveBack() { return g_onMoveBack; }

void BotsColorSchoolBus::Reflect(engine::TypeBuilder<BotsColorSchoolBus>& t) {
  t.Field("p_PosTop", &BotsColorSchoolBus::p_PosTop, "upper-right corner of the bus door's drop box")
      .Field("p_PosBottom", &BotsColorSchoolBus::p_PosBottom, "lower-left corner of the bus door's drop box")
      .Field("p_PosCenter", &BotsColorSchoolBus::p_PosCenter, "where a boarding passenger goes")
      .Field("p_Hand", &BotsColorSchoolBus::p_Hand, "hidden when the passenger boards")
      .Field("p_SpeedBG", &BotsColorSchoolBus::p_SpeedBG, "road speed after the last bus-stop boarding")
      .Method("SetDrag", &BotsColorSchoolBus::SetDrag)
      .Method("SetNoDrag", &BotsColorSchoolBus::SetNoDrag)
      .Method("BotInCar", &BotsColorSchoolBus::BotInCar);
}

void BotsColorSchoolBus::Awake() { m_BotsRunClass = gameObject()->GetComponent<BotsRunSchoolBus>(); }

void BotsColorSchoolBus::OnDestroy() { GameUtils::CleanMemory(); }

// OnMoveBack is not cleared here, because runners subscribe in their own Start and one that
// started earlier would be dropped.
void BotsColorSchoolBus::Start() {
  ST_CountBots() = kBusStopPassengers;
  ST_InCar() = false;
  m_PosStart = transform()->position();
  m_IsSetPosStart = true;
  m_IsDrag = false;
  m_boardingAlone = false;
}

// Asked at the grab and again at the release, so a drop is ignored if the road has started to run
// in between.
bool BotsColorSchoolBus::Permitted() const {
  if (p_IsInCar || m_boardingAlone) return false;
  if (Stage() == 1) return MoveBG_SchoolBus::ST_Stop();
  return m_IsBotItem2;
}

// Start records the place before the runner has moved this same transform to its post, so the
// first permitted grab records it again. Later grabs keep that value, even when they catch the
// passenger on its way back.
void BotsColorSchoolBus::TakeStartOnce() {
  if (!m_IsSetPosStart) return;
  m_IsSetPosStart = false;
  m_PosStart = transform()->position();
}

void BotsColorSchoolBus::Update() {
  if (m_BotsRunClass) m_IsBotItem2 = m_BotsRunClass->p_StopMoSta;
  if (!m_IsDrag) return;
  const engine::Vector3 pointer = PointerWorld();
  transform()->set_position({pointer.x + m_Offset.x, pointer.y + m_Offset.y, transform()->position().z});
}

void BotsColorSchoolBus::SetDrag() { m_IsDrag = true; }

void BotsColorSchoolBus::SetNoDrag() { m_IsDrag = false; }

void BotsColorSchoolBus::OnMouseDown() {
  if (!Permitted()) return;
  if (HandMove* hand = HandMove::ST_Instance()) {
    hand->p_IsHand = false;
    hand->SetfalseActive();
  }
  TakeStartOnce();
  // A return tween still running would compete with the drag for the position.
  engine::tween::Kill(transform());
  // With the passenger at x 100 and the pointer at 90 the offset is 10, so a pointer at 150 puts
  // it at 160 instead of snapping it to the pointer.
  m_Offset = transform()->position() - PointerWorld();
  SetDrag();
}

// Boarding passengers are exempt, as their way into the door may touch the bus body. Ending the
// drag here also makes the later OnMouseUp return early, so the return tween is left to run.
void BotsColorSchoolBus::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other == nullptr || other->gameObject()->name() != kNameObjPrevert || p_IsInCar || m_boardingAlone)
    return;
  SetNoDrag();
  engine::tween::Move(transform(), m_PosStart, kBumpBackSeconds);
}

void BotsColorSchoolBus::OnMouseUp() {
  const bool wasDragging = m_IsDrag;
  SetNoDrag();
  if (HandMove* hand = HandMove::ST_Instance()) hand->p_IsHand = true;
  if (!wasDragging || !Permitted()) return;
  TakeStartOnce();
  bool inside = false;
  if (!JudgeDropBox(transform()->position(), p_PosBottom.get(), p_PosTop.get(), inside)) return;
  if (!p_PosCenter) return;
  if (inside) {
    Board();
    return;
  }
  const engine::Vector3 at = transform()->position();
  if (at.x != m_PosStart.x || at.y != m_PosStart.y)
    engine::tween::Move(transform(), m_PosStart, kBackSeconds);
}

void BotsColorSchoolBus::Board() {
  // Set before the tween starts, so no grab or bump can interrupt the move into the door.
  p_IsInCar = true;
  ST_InCar() = true;
  if (SchoolBusCar* bus = SchoolBusCar::ST_Instance()) bus->SetVibrateCar();
  engine::tween::Move(transform(), p_PosCenter->transform()->position(), kBoardSeconds)
      .OnComplete([this] { BotInCar(); }, this);
  if (p_Hand && p_Hand->activeSelf()) p_Hand->SetActive(false);
}

void BotsColorSchoolBus::BotInCar() {
  if (Stage() == 1) {
    // The count starts at 2: the first boarding lowers it to 1, and the second finds 1 and lets
    // the road run on.
    if (ST_CountBots() >= kBusStopPassengers) {
      --ST_CountBots();
    } else if (SchoolBusCar* bus = SchoolBusCar::ST_Instance()) {
      bus->RunOnAfterVibration(p_SpeedBG);
    }
  } else {
    // The shared event is emptied before its copy is invoked, so a later boarding does not call
    // the same runners again.
    const engine::Event<> request = OnMoveBack();
    OnMoveBack().Clear();
    request.Invoke();
  }
  if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
}

}  // namespace game
