/*
 * Moves a runner by tweens: first to its post, then back off the road or into the bus. Stop marks
 * the arrival in p_StopMoSta, which the coloured passenger on the same object polls to permit a
 * drag. The run back starts from the shared OnMoveBack request, and both later moves end in
 * SchoolBusCar::Finish.
 */
#include "game/minigames/road_rescue/school_bus/bots_run_school_bus.h"

#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/minigames/road_rescue/school_bus/bots_black_school_bus.h"
#include "game/minigames/road_rescue/school_bus/bots_color_school_bus.h"
#include "game/minigames/road_rescue/school_bus/school_bus_car.h"
#include "game/minigames/road_rescue/two_tile_road/shadow_garbage.h"

namespace game {

namespace {
engine::Static<bool> g_loadScence{false};
}  // namespace

PIMBLE_REGISTER_COMPONENT(BotsRunSchoolBus);

bool& BotsRunSchoolBus::ST_LoadScence() { return g_loadScence.get(); }

void BotsRunSchoolBus::Reflect(engine::TypeBuilder<BotsRunSchoolBus>& t) {
  t.Field("p_PosTaget", &BotsRunSchoolBus::p_PosTaget, "the runner's post")
      .Field("p_PosCar", &BotsRunSchoolBus::p_PosCar, "where it enters the bus")
      .Field("p_PosStopBack", &BotsRunSchoolBus::p_PosStopBack, "where it runs back to")
      .Field("p_Shadow", &BotsRunSchoolBus::p_Shadow, "its shadow")
      .Method("Stop", &BotsRunSchoolBus::Stop)
      .Method("LoadScence", &BotsRunSchoolBus::LoadScence)
      .Method("MoveInCarEnd", &BotsRunSchoolBus::MoveInCarEnd);
}

// Either part may be missing from a runner, so each use tests for null.
void BotsRunSchoolBus::Awake() {
  m_BotsBlackClass = gameObject()->GetComponent<BotsBlackSchoolBus>();
  m_colorClass = gameObject()->GetComponent<BotsColorSchoolBus>();
}

void BotsRunSchoolBus::Start() {
  p_StopMoSta = false;
  ST_LoadScence() = false;
  // Measured before the run begins, so the shadow keeps its initial distance.
  if (p_Shadow) m_ShadowOffset = p_Shadow->transform()->position() - transform()->position();
  MoveStart(kRunSeconds);
  // Owned by the runner: a runner gone with an early exit hears nothing.
  BotsColorSchoolBus::OnMoveBack().Subscribe(this, [this] { moveBack(kBackSeconds); });
}

// Without a post there is no tween and so no Stop: p_StopMoSta stays false and the passenger
// cannot be grabbed in stage 2.
void BotsRunSchoolBus::MoveStart(float seconds) {
  if (!p_PosTaget) return;
  m_running = true;
  engine::tween::Move(transform(), p_PosTaget->transform()->position(), seconds)
      .OnComplete([this] { Stop(); }, this);
}

void BotsRunSchoolBus::Update() {
  if (!m_running || !p_Shadow) return;
  // With an offset of (0, -40), a runner at (200, 100) puts its shadow at (200, 60); z is forced
  // to 0 whatever the runner's depth.
  engine::Vector3 at = transform()->position() + m_ShadowOffset;
  at.z = 0.0f;
  p_Shadow->transform()->set_position(at);
}

void BotsRunSchoolBus::Stop() {
  m_running = false;
  p_StopMoSta = true;
  if (p_Shadow) {
    if (auto* shadow = p_Shadow->GetComponent<ShadowGarBage>()) shadow->set_enabled(true);
  }
  if (m_BotsBlackClass) m_BotsBlackClass->set_enabled(true);
}

// A hidden runner is skipped and so cannot claim the win. The kill stops a run to the post that is
// still under way from competing for the transform.
void BotsRunSchoolBus::moveBack(float seconds) {
  if (!p_PosStopBack || !gameObject()->activeInHierarchy()) return;
  engine::tween::Kill(transform());
  engine::tween::Move(transform(), p_PosStopBack->transform()->position(), seconds)
      .OnComplete([this] { LoadScence(); }, this);
}

// Runners share this latch, so those arriving after the first return without asking for a second
// win.
void BotsRunSchoolBus::LoadScence() {
  if (ST_LoadScence()) return;
  ST_LoadScence() = true;
  if (SchoolBusCar* bus = SchoolBusCar::ST_Instance()) bus->Finish(0.0f);
}

void BotsRunSchoolBus::moveInCar(float seconds) {
  if (m_colorClass) m_colorClass->SetBoardingAlone();
  engine::tween::Kill(transform());
  m_running = false;
  // The trip starts from the post even if a drag left the passenger elsewhere.
  if (p_PosTaget) transform()->set_position(p_PosTaget->transform()->position());
  engine::Transform* parent = transform()->parent();
  // The parent's first child, unless it is the runner itself, is attached so that it travels
  // along. This comes after the jump to the post, so the jump does not shift it.
  if (parent != nullptr && !parent->children().empty() && parent->children().front() != transform()) {
    parent->children().front()->SetParent(transform());
  }
  if (!p_PosCar) return;
  engine::tween::Move(transform(), p_PosCar->transform()->position(), seconds)
      .OnComplete([this] { MoveInCarEnd(); }, this);
}

void BotsRunSchoolBus::MoveInCarEnd() {
  if (SchoolBusCar* bus = SchoolBusCar::ST_Instance()) {
    bus->SetVibrateCar();
    // The 3 s wait is scheduled on the bus, because the runner is hidden just below.
    bus->Finish(kFinishAfterBoarding);
  }
  engine::Transform* parent = transform()->parent();
  (parent != nullptr ? parent->gameObject() : gameObject())->SetActive(false);
}

}  // namespace game
