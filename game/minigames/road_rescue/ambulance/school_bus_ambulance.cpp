/*
 * Runs a blocking vehicle as a chain in which each finished tween starts the next step: drive in,
 * Slowdown, drag, lane change, Pass, drive off, CheckFinish. m_TestStopDrag refuses the pointer
 * before Slowdown and again from Pass on. The road's speed is written straight into the shared
 * MoveBG_Ambulance, and the number of vehicles still to pass lives in GameManagerAmbulance, where
 * it also decides whether hints appear.
 */
#include "game/minigames/road_rescue/ambulance/school_bus_ambulance.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/journey/stb_loader.h"
#include "game/minigames/road_rescue/ambulance/game_manager_ambulance.h"
#include "game/minigames/road_rescue/two_tile_road/drop_drag.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_ambulance.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(SchoolBus_Ambulance);

void SchoolBus_Ambulance::Reflect(engine::TypeBuilder<SchoolBus_Ambulance>& t) {
  t.Field("p_sLoader", &SchoolBus_Ambulance::p_sLoader, "the scene's storyboard loader; may be empty")
      .Field("p_PosStart", &SchoolBus_Ambulance::p_PosStart, "where the vehicle stops in the lane")
      .Field("p_PosTop", &SchoolBus_Ambulance::p_PosTop, "the free lane above")
      .Field("p_PosBottom", &SchoolBus_Ambulance::p_PosBottom, "the free lane below")
      .Field("p_PosTop2", &SchoolBus_Ambulance::p_PosTop2, "upper drag limit")
      .Field("p_PosBottom2", &SchoolBus_Ambulance::p_PosBottom2, "lower drag limit")
      .Field("p_PosStop", &SchoolBus_Ambulance::p_PosStop, "where the vehicle drives off to")
      .Field("p_Hand", &SchoolBus_Ambulance::p_Hand, "the hint hand")
      .Method("Slowdown", &SchoolBus_Ambulance::Slowdown)
      .Method("SpeedUp", &SchoolBus_Ambulance::SpeedUp)
      .Method("CheckFinish", &SchoolBus_Ambulance::CheckFinish)
      .Method("SetfalseActive", &SchoolBus_Ambulance::SetfalseActive);
}

void SchoolBus_Ambulance::Awake() { m_skeleton = gameObject()->GetComponent<engine::SkeletonAnimation>(); }

// Dragging stays refused until the drive-in tween ends and calls Slowdown, so p_PosStart has to be
// set for the vehicle to become draggable.
void SchoolBus_Ambulance::Start() {
  m_TestStopDrag = true;
  m_IsDrag = false;
  m_IsHand = true;
  m_Timer = 0.0f;
  if (p_PosStart) {
    engine::tween::MoveX(transform(), p_PosStart->transform()->position().x, kDriveInSeconds)
        .OnComplete([this] { Slowdown(); }, this);
  }
  SetRoadSpeed(kDriveInRoadSpeed);
}

// Without a road instance the speed change is dropped silently, and the vehicle's own tweens go
// on.
void SchoolBus_Ambulance::SetRoadSpeed(float speed) const {
  if (MoveBG_Ambulance* road = MoveBG_Ambulance::ST_Instance()) road->p_SpeedBG = speed;
}

void SchoolBus_Ambulance::Slowdown() {
  SetRoadSpeed(kSlowSpeed);
  m_TestStopDrag = false;
}

void SchoolBus_Ambulance::SpeedUp() { SetRoadSpeed(kFastSpeed); }

void SchoolBus_Ambulance::Update() {
  Hint();
  if (m_IsDrag) Drag();
}

void SchoolBus_Ambulance::Hint() {
  // A count of 2 means no vehicle has passed yet, so the second one gets no hints. m_IsHand drops
  // as soon as the vehicle reaches a limit's band, which ends the hints before the count changes.
  if (GameManagerAmbulance::ST_CountOtherCar() != 2 || !m_IsHand) return;
  m_Timer += engine::Time::deltaTime();
  // The timer runs from Start, so the 3 s drive-in counts towards the 8 s and the first hint comes
  // about 5 s after the vehicle has stopped.
  if (m_Timer <= kHintEvery) return;
  m_Timer = 0.0f;
  // The hand sweeps across the vehicle: for a vehicle at y 0 it starts at 200 and ends at -100.
  engine::Vector3 start = transform()->position();
  start.y += kHintAbove;
  MoveHand(start, kHintSeconds);
}

void SchoolBus_Ambulance::MoveHand(engine::Vector3 start, float seconds) {
  if (!p_Hand) return;
  p_Hand->SetActive(true);
  engine::Transform* hand = p_Hand->transform();
  // An unfinished sweep would keep moving the hand away from its new start, so it is killed before
  // the hand is placed. Three loops of 1 s normally end well within the 8 s between hints.
  engine::tween::Kill(hand);
  hand->set_position(start);
  engine::tween::MoveY(hand, start.y - kHintDown, seconds)
      .SetLoops(kHintLoops)
      .OnComplete([this] { SetfalseActive(); }, this);
}

void SchoolBus_Ambulance::SetfalseActive() {
  if (p_Hand && p_Hand->activeSelf()) p_Hand->SetActive(false);
}

void SchoolBus_Ambulance::OnMouseDown() {
  if (m_TestStopDrag) return;
  // Keeps the gap between vehicle and pointer. A vehicle at y 50 grabbed at 30 gives 20, so a
  // pointer at 90 asks for y 110.
  DistanceY = transform()->position().y - PointerWorld().y;
  SetfalseActive();
  m_IsDrag = true;
}

void SchoolBus_Ambulance::OnMouseUp() { m_IsDrag = false; }

// Tests the position left by the previous frame first, and moves only if it is outside both bands.
// With limits at 300 and -100 the vehicle is let go at 280 or above and at -80 or below. The lower
// limit must not lie above the upper one, since std::clamp requires ordered bounds.
void SchoolBus_Ambulance::Drag() {
  if (!p_PosTop2 || !p_PosBottom2) return;
  const float top = p_PosTop2->transform()->position().y;
  const float bottom = p_PosBottom2->transform()->position().y;
  engine::Vector3 at = transform()->position();
  if (at.y >= top - kBand) {
    m_IsDrag = false;
    m_IsHand = false;
    // Without a lane marker the target is the present height; the tween still runs, so its
    // completion still leads to Pass.
    const float lane = p_PosTop ? p_PosTop->transform()->position().y : at.y;
    engine::tween::MoveY(transform(), lane, kLaneSeconds).OnComplete([this] { Pass(kUpperOrder); }, this);
    return;
  }
  if (at.y <= bottom + kBand) {
    m_IsDrag = false;
    m_IsHand = false;
    const float lane = p_PosBottom ? p_PosBottom->transform()->position().y : at.y;
    engine::tween::MoveY(transform(), lane, kLaneSeconds).OnComplete([this] { Pass(kLowerOrder); }, this);
    return;
  }
  // A pointer that jumps past a limit in one frame still brings the
  // vehicle into that limit's band, which lets it go.
  at.y = std::clamp(PointerWorld().y + DistanceY, bottom, top);
  transform()->set_position(at);
}

// The sorting order changes only once the lane is reached: -20 for the upper lane and 20 for the
// lower, so the vehicle sorts behind or in front of whatever lies between those values.
void SchoolBus_Ambulance::Pass(int layerValue) {
  if (m_skeleton) m_skeleton->renderer().sortingOrder = layerValue;
  m_TestStopDrag = true;
  // CheckFinish hangs on this tween's end, so the vehicle counts as passed only after the 6 s
  // drive-off, while the road speeds up at once. Without p_PosStop the vehicle is not counted.
  if (p_PosStop) {
    engine::tween::MoveX(transform(), p_PosStop->transform()->position().x, kLeaveSeconds)
        .OnComplete([this] { CheckFinish(); }, this);
  }
  SetRoadSpeed(kFastSpeed);
}

void SchoolBus_Ambulance::CheckFinish() {
  // A reference, so the decrement below changes the shared count itself. The first vehicle finds
  // 2, lowers it to 1 and runs the road's action; the second finds 1 and goes to Finish, leaving
  // the count at 1.
  int& still = GameManagerAmbulance::ST_CountOtherCar();
  if (still >= 2) {
    --still;
    if (MoveBG_Ambulance* road = MoveBG_Ambulance::ST_Instance()) road->RunActionOnSetActive();
    return;
  }
  if (GameManagerAmbulance* manager = GameManagerAmbulance::Instance()) manager->Finish(p_sLoader.get());
}

}  // namespace game
