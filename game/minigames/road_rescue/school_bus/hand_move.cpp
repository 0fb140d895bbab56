/*
 * Adds up frame time while p_IsHand is on and, past the interval, plays a looped tween on the
 * hand. SetfalseActive ends a hint, either when the tween completes or when a passenger is
 * grabbed; the grab also turns p_IsHand off until the release.
 */
#include "game/minigames/road_rescue/school_bus/hand_move.h"

#include "engine/core/static_state.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace game {

namespace {
engine::Static<engine::Ref<HandMove>> g_instance;
}  // namespace

PIMBLE_REGISTER_COMPONENT(HandMove);

HandMove* HandMove::ST_Instance() { return g_instance.get().get(); }

void HandMove::Reflect(engine::TypeBuilder<HandMove>& t) {
  t.Field("p_Hand", &HandMove::p_Hand, "the hint hand")
      .Field("p_PosStart", &HandMove::p_PosStart, "where the hand rests")
      .Field("p_PosEnd", &HandMove::p_PosEnd, "where the hand moves to")
      .Method("SetfalseActive", &HandMove::SetfalseActive);
}

void HandMove::Awake() {
  if (!g_instance.get()) g_instance = engine::Ref<HandMove>(this);
}

void HandMove::OnDestroy() {
  // Only the registered hand clears the reference, so destroying a duplicate leaves it intact.
  if (g_instance.get().get() == this) g_instance = engine::Ref<HandMove>();
}

void HandMove::Start() {
  p_IsHand = true;
  m_Timer = 0.0f;
  if (p_Hand && p_PosStart) p_Hand->transform()->set_position(p_PosStart->transform()->position());
}

void HandMove::Update() {
  // The timer is paused, not reset: 5 s counted before a grab leave about 3 s to wait after the
  // release.
  if (!p_IsHand) return;
  m_Timer += engine::Time::deltaTime();
  if (m_Timer <= kHintEvery) return;
  m_Timer = 0.0f;
  if (p_PosEnd) MoveHand(p_PosEnd->transform()->position(), kMoveSeconds);
}

void HandMove::MoveHand(engine::Vector3 end, float seconds) {
  if (!p_Hand) return;
  p_Hand->SetActive(true);
  // Three loops of 2 s take 6 s, so a hint ends before the next is due at 8 s.
  engine::tween::Move(p_Hand->transform(), end, seconds)
      .SetLoops(kLoops)
      .OnComplete([this] { SetfalseActive(); }, this);
}

void HandMove::SetfalseActive() {
  if (!p_Hand) return;
  p_Hand->SetActive(false);
  if (p_PosStart) p_Hand->transform()->set_position(p_PosStart->transform()->position());
  engine::tween::Kill(p_Hand->transform());
}

}  // namespace game
