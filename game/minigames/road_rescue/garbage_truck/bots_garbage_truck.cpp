/*
 * Lets the child drag a bot while the road stands still and decides at the release what becomes of
 * it. The grab stores an offset, Update keeps the bot under the pointer, and the release picks
 * between the way back and a fling. Both ways move through MoveBots, but only the fling reports to
 * the truck's counter, which may set the road running again.
 */
#include "game/minigames/road_rescue/garbage_truck/bots_garbage_truck.h"

#include "engine/core/transform.h"
#include "engine/tween/rotate_tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/minigames/road_rescue/garbage_truck/garbage_car.h"
#include "game/minigames/road_rescue/two_tile_road/drop_drag.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_garbage.h"
#include "game/presentation/play_audio_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(BotsGarbageTruck);

void BotsGarbageTruck::Reflect(engine::TypeBuilder<BotsGarbageTruck>& t) {
  t.Field("p_PositionLimit1", &BotsGarbageTruck::p_PositionLimit1, "upper-left corner of the return box")
      .Field("p_PositionLimit2", &BotsGarbageTruck::p_PositionLimit2, "lower edge of the return box")
      .Field("p_Shadow", &BotsGarbageTruck::p_Shadow, "hidden when the bot is flung")
      .Method("SetActiveBots", &BotsGarbageTruck::SetActiveBots);
}

void BotsGarbageTruck::Start() {
  m_PositionFlight = transform()->localPosition();
  m_Drag = false;
  m_IsTestGetPositionStart = false;
  m_Flung = false;
}

void BotsGarbageTruck::Update() {
  if (!m_Drag) return;
  const engine::Vector3 pointer = PointerWorld();
  transform()->set_position({pointer.x + m_Offset.x, pointer.y + m_Offset.y, transform()->position().z});
}

// The starting position is taken at the first grab only, so a bot picked up again, even halfway
// back, still returns to its first place.
void BotsGarbageTruck::OnMouseDown() {
  if (m_Flung || !MoveBG_Garbage::p_StopBG()) return;
  if (!m_IsTestGetPositionStart) {
    m_IsTestGetPositionStart = true;
    m_PositionStart = transform()->position();
  }
  m_Offset = transform()->position() - PointerWorld();
  m_Drag = true;
  if (auto* audio = gameObject()->GetComponent<PlayAudioCar>()) audio->PlayClick(1);
}

// Compares local positions, so the bot and both markers need a common parent. There is no right
// limit: with the corner at (-300, 50) and the lower y at -200, (900, 0) is inside and (-301, 0)
// is not. A missing marker gives false, which leads to a fling.
bool BotsGarbageTruck::InReturnBox() const {
  if (!p_PositionLimit1 || !p_PositionLimit2) return false;
  const engine::Vector3 at = transform()->localPosition();
  const engine::Vector3 corner = p_PositionLimit1->transform()->localPosition();
  const engine::Vector3 lower = p_PositionLimit2->transform()->localPosition();
  return at.y <= corner.y && at.x >= corner.x && at.y >= lower.y;
}

void BotsGarbageTruck::OnMouseUp() {
  if (m_Flung || !m_Drag) return;
  m_Drag = false;
  // If the road has started during the drag, the bot stays where it was dropped, neither renamed
  // nor counted.
  if (!MoveBG_Garbage::p_StopBG()) return;
  m_FlightDirection = PointerWorld();
  const engine::Vector3 at = transform()->position();
  // A bot let go exactly where it first stood keeps its name, so the truck still reacts to it.
  if (at.x == m_PositionStart.x && at.y == m_PositionStart.y) return;
  gameObject()->set_name(Garbage_Car::p_NameBotFly);
  if (InReturnBox()) {
    MoveBots(m_PositionStart, kReturnSpeed, false);
    return;
  }
  Fling(m_FlightDirection);
}

// The flag goes up first because both mouse handlers check it. The release point is multiplied by
// 10, so (40, -20) aims at (400, -200), with the z saved in Start.
void BotsGarbageTruck::Fling(engine::Vector3 release) {
  m_Flung = true;
  MoveBots({release.x * kFlingReach, release.y * kFlingReach, m_PositionFlight.z}, kFlingSpeed, true);
  engine::tween::Rotate(transform(), {0.0f, 0.0f, kSpinDegrees}, kSpinSeconds,
                        engine::tween::RotateMode::Relative);
  if (p_Shadow) p_Shadow->SetActive(false);
  if (Garbage_Car* truck = Garbage_Car::ST_Instance()) truck->CountFlungBot();
  if (auto* audio = gameObject()->GetComponent<PlayAudioCar>()) audio->PlayClick(2);
}

void BotsGarbageTruck::MoveBots(engine::Vector3 _pisition, float _Speed, bool _SetScale) {
  engine::tween::Move(transform(), _pisition, _Speed).SetSpeedBased();
  if (!_SetScale) return;
  // The shrink ends after 3 s, before the 4 s spin, so the bot is hidden while still turning.
  engine::tween::Scale(transform(), 0.0f, kShrinkSeconds).OnComplete([this] { SetActiveBots(); }, this);
}

void BotsGarbageTruck::SetActiveBots() { gameObject()->SetActive(false); }

}  // namespace game
