/*
 * Lets the player drag a bot from its post and fling it away. OnMouseDown grabs it once its runner
 * has arrived, Update keeps it under the pointer, and OnMouseUp hands over to Release, which
 * either returns it to the post or calls Fly. Fly adds to a counter shared by the bots; at
 * kFlingsToStop, if ST_InCar is not set, the bus stops and the passenger boards by itself. m_IsFly
 * is set for good at the fling, so a flung bot cannot be grabbed again.
 */
#include "game/minigames/road_rescue/school_bus/bots_black_school_bus.h"

#include <cmath>

#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/minigames/road_rescue/school_bus/bots_color_school_bus.h"
#include "game/minigames/road_rescue/school_bus/bots_run_school_bus.h"
#include "game/minigames/road_rescue/school_bus/school_bus_car.h"
#include "game/minigames/road_rescue/two_tile_road/drop_drag.h"

namespace game {

namespace {
engine::Static<int> g_indexBots{0};

// Depth is left out, so z does not influence flick lengths or directions.
float Length2D(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

PIMBLE_REGISTER_COMPONENT(BotsBlackSchoolBus);

int& BotsBlackSchoolBus::ST_IndexBots() { return g_indexBots.get(); }

void BotsBlackSchoolBus::Reflect(engine::TypeBuilder<BotsBlackSchoolBus>& t) {
  t.Field("p_Parent", &BotsBlackSchoolBus::p_Parent, "hidden when the flight ends")
      .Field("p_BotColorCar", &BotsBlackSchoolBus::p_BotColorCar,
             "the passenger runner that boards by itself")
      .Field("p_Car", &BotsBlackSchoolBus::p_Car, "the bus body")
      .Method("Stop", &BotsBlackSchoolBus::Stop);
}

void BotsBlackSchoolBus::Awake() {
  m_BotsRunClass = gameObject()->GetComponent<BotsRunSchoolBus>();
  m_PlayCar = gameObject()->GetComponent<PlayAudioCar>();
  m_audioAnim = gameObject()->GetComponent<AudioController>();
  if (p_BotColorCar) m_BotsRunColorClass = p_BotColorCar->GetComponent<BotsRunSchoolBus>();
  if (p_Car) m_Box = p_Car->GetComponent<engine::BoxCollider2D>();
}

void BotsBlackSchoolBus::Start() {
  ST_IndexBots() = 0;
  // This is the post to which a released bot returns and from which drag offsets are measured.
  m_PositonStart = transform()->position();
  m_Drag = false;
  m_IsFly = false;
}

// Without a runner the answer is false, so such a bot cannot be dragged.
bool BotsBlackSchoolBus::Arrived() const {
  return enabled() && m_BotsRunClass && m_BotsRunClass->p_StopMoSta;
}

void BotsBlackSchoolBus::OnMouseDown() {
  // A flung bot is on its way out: it is neither grabbed nor counted again.
  if (m_IsFly) return;
  if (Arrived()) {
    m_PositionYStart = transform()->position().y;
    // Measured from the post: with the post at (10, 0) and the pointer at (12, 1) the offset is
    // (2, 1), and moving the pointer to (15, 4) puts the bot at (13, 3).
    m_Offset = PointerWorld() - m_PositonStart;
    m_PositionBegin = PointerWorld();
    m_Drag = true;
  }
  if (m_PlayCar) m_PlayCar->PlayClick(1);
  if (m_audioAnim) m_audioAnim->Mute();
}

void BotsBlackSchoolBus::Update() {
  if (!m_Drag) return;
  const engine::Vector3 pointer = PointerWorld();
  const float z = transform()->position().z;
  transform()->set_position({pointer.x - m_Offset.x, pointer.y - m_Offset.y, z});
  // Renewed every frame, so Release sees only the pointer's movement since the last Update,
  // meaning its speed at letting go rather than the whole drag.
  m_PositionBegin = pointer;
}

void BotsBlackSchoolBus::OnMouseUp() {
  if (!m_Drag || m_IsFly) return;
  m_Drag = false;
  Release(PointerWorld());
}

// The cases are tested in order: a quick flick ending no lower than the grab height flies, a bot
// still on its post stays, one in the box above the post glides back, and the rest are flung.
void BotsBlackSchoolBus::Release(engine::Vector3 end) {
  const engine::Vector3 flick{end.x - m_PositionBegin.x, end.y - m_PositionBegin.y, 0.0f};
  const float length = Length2D(flick);
  if (length > kFlick && end.y >= m_PositionYStart) {
    Fly(flick, kFlySpeed);
    return;
  }
  const engine::Vector3 at = transform()->position();
  if (at.x == m_PositonStart.x && at.y == m_PositonStart.y) return;
  const bool inReturnBox = at.y >= m_PositonStart.y && at.y <= m_PositonStart.y + kDistanceMax &&
                           std::fabs(at.x - m_PositonStart.x) < kDistanceMax;
  if (inReturnBox) {
    engine::tween::Move(transform(), m_PositonStart, kBackSeconds);
    return;
  }
  // A release too slow to have a direction uses the line from the post to the pointer instead.
  const engine::Vector3 away =
      length >= kNoMove ? flick : engine::Vector3{end.x - m_PositonStart.x, end.y - m_PositonStart.y, 0.0f};
  if (Length2D(away) < kNoMove) {
    // Released on its post without a flick: no way to fling it.
    engine::tween::Move(transform(), m_PositonStart, kBackSeconds);
    return;
  }
  Fly(away, kFlySpeed);
}

void BotsBlackSchoolBus::Fly(engine::Vector3 direction, float speed) {
  const float length = Length2D(direction);
  // Keeps the division below from running with a length near zero.
  if (length < kNoMove) return;
  m_IsFly = true;
  m_Drag = false;
  // The flick is reduced to length 1 before scaling: (3, 4) has length 5 and gives (0.6, 0.8)
  // times kFlyDistance, so its strength does not change the target.
  const engine::Vector3 target{direction.x / length * kFlyDistance, direction.y / length * kFlyDistance,
                               transform()->position().z};
  engine::tween::Move(transform(), target, speed).SetSpeedBased().OnComplete([this] { Stop(); }, this);
  engine::tween::Rotate(transform(), {0, 0, 360.0f * kSpinTurns}, kSpinSeconds,
                        engine::tween::RotateMode::FastBeyond360);
  engine::tween::Scale(transform(), 0.0f, kSpinSeconds);
  // The count rises with every fling, even while ST_InCar is set, because the increment is
  // evaluated first.
  if (++ST_IndexBots() == kFlingsToStop && !BotsColorSchoolBus::ST_InCar()) {
    ST_IndexBots() = 0;
    if (SchoolBusCar* bus = SchoolBusCar::ST_Instance()) bus->StopCar(kStopSpeed, kStopSeconds);
    if (m_Box) m_Box->set_enabled(false);
    if (m_BotsRunColorClass) m_BotsRunColorClass->moveInCar(kBoardAloneSeconds);
    BotsColorSchoolBus::OnMoveBack().Clear();
  }
  if (m_PlayCar) m_PlayCar->PlayClick(2);
}

void BotsBlackSchoolBus::Stop() {
  if (p_Parent) p_Parent->SetActive(false);
}

}  // namespace game
