/*
 * Lets the child drag a bot and decides at release whether it returns or is flung away.
 * OnMouseDown records the grab, Update moves the bot and remembers the pointer, and OnMouseUp
 * compares the release with that last pointer. Flings go through Fly, which adds to a count shared
 * by all bots; the second one gives the steamroller its next stop.
 */
#include "game/minigames/construction_food_jeep/steamroller/bot_fly_steamroller.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/rotate_tween.h"
#include "engine/tween/transform_tweens.h"
#include "game/minigames/construction_food_jeep/steamroller/car_steamroller.h"

namespace game {

namespace {
/// The pointer's world point through the main camera.
engine::Vector3 PointerWorld() {
  const engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->ScreenToWorldPoint(engine::Input::mousePosition()) : engine::Vector3{};
}
}  // namespace

PIMBLE_REGISTER_COMPONENT(BotFly_steamroller);

void BotFly_steamroller::Reflect(engine::TypeBuilder<BotFly_steamroller>& t) {
  t.Field("p_PositionStopCar", &BotFly_steamroller::p_PositionStopCar,
          "the stop opened after the second fling")
      .Field("p_Car", &BotFly_steamroller::p_Car, "the steamroller")
      .Field("p_Parent", &BotFly_steamroller::p_Parent, "hidden when the fling ends")
      .Field("p_Position4", &BotFly_steamroller::p_Position4, "the mixer stop")
      .Method("Stop", &BotFly_steamroller::Stop);
}

void BotFly_steamroller::Awake() { m_PlayAudio = gameObject()->GetComponent<PlayAudioCar>(); }

// The count is static, so each bot's Start resets it for the new visit. The start position kept
// here is the centre for InsideArea and the target of the return.
void BotFly_steamroller::Start() {
  m_Drag = false;
  m_IsFly = false;
  m_DistanceX = m_DistanceY = 0.0f;
  ST_IndexBots = 0;
  m_PositonStart = m_PositionBot = transform()->position();
}

// The comparison is exact and on x alone: the steamroller must be set precisely on the stop's x,
// and a near miss leaves the bots locked.
bool BotFly_steamroller::SteamrollerAtMixerStop() const {
  return p_Car && p_Position4 && p_Car->transform()->position().x == p_Position4->transform()->position().x;
}

// The area reaches to both sides but only upward from the start. With the start at (0, 0) and a
// maximum of 100, (99, 100) is inside, while (100, 50) and (0, -1) are outside.
bool BotFly_steamroller::InsideArea(engine::Vector3 at) const {
  return m_PositonStart.y <= at.y && at.y <= m_PositonStart.y + m_DistanceMax &&
         m_PositonStart.x - m_DistanceMax < at.x && at.x < m_PositonStart.x + m_DistanceMax;
}

void BotFly_steamroller::OnMouseDown() {
  // A flung bot is on its way out: it takes no second fling.
  if (m_IsFly || !SteamrollerAtMixerStop()) return;
  m_Drag = true;
  m_PositionYStart = transform()->position().y;
  const engine::Vector3 pointer = PointerWorld();
  // The offset is taken from the start position. With a start x of 200 and a press at 230 it is
  // 30, so a pointer at 260 puts the bot at 230.
  m_DistanceX = pointer.x - m_PositonStart.x;
  m_DistanceY = pointer.y - m_PositonStart.y;
  m_PositionBegin = pointer;
  if (m_PlayAudio) m_PlayAudio->PlayClick(1);
}

void BotFly_steamroller::Update() {
  if (!m_Drag) return;
  const engine::Vector3 pointer = PointerWorld();
  // Holds the pointer of the latest frame, which is what OnMouseUp measures the swipe from.
  m_PositionBegin = pointer;
  m_PositionBot = {pointer.x - m_DistanceX, pointer.y - m_DistanceY, transform()->position().z};
  transform()->set_position(m_PositionBot);
}

void BotFly_steamroller::OnMouseUp() {
  if (!m_Drag || !SteamrollerAtMixerStop()) return;
  m_Drag = false;
  engine::Vector3 end = PointerWorld();
  end.z = 0.0f;
  m_PositionBegin.z = 0.0f;
  engine::Vector3 direction = end - m_PositionBegin;
  float delta = direction.Length();
  const bool inside = InsideArea(m_PositionBot);
  if (inside) transform()->set_position(m_PositionBot);
  // The length covers just the movement since the last Update: from (0, 0) to (30, 80) it is about
  // 85, above 70. The release must also be no lower than the bot was when pressed.
  if (delta > kSwipe && end.y >= m_PositionYStart) {
    Fling(direction, delta);
    return;
  }
  // A press that left the bot on its start needs neither a return nor a fling.
  if (transform()->position() == m_PositonStart) return;
  if (inside) {
    engine::tween::Move(transform(), m_PositonStart, kReturnSeconds);
    return;
  }
  if (delta == 0.0f) {
    direction = end - m_PositonStart;
    direction.z = 0.0f;
    delta = direction.Length();
  }
  if (delta == 0.0f) {
    // Released exactly on its start with no last movement: no direction
    // to go by, so it goes straight up.
    direction = {0.0f, 1.0f, 0.0f};
    delta = 1.0f;
  }
  Fling(direction, delta);
}

// Dividing by the length keeps the distance the same for slow and fast swipes: (3, 4) with length
// 5 becomes (780, 1040), which is 1300 long. The length must not be zero; OnMouseUp makes sure of
// that.
void BotFly_steamroller::Fling(engine::Vector3 direction, float length) {
  m_IsFly = true;
  Fly(direction / length * kFlyDistance, kFlySpeed);
}

void BotFly_steamroller::Fly(engine::Vector3 direction, float speed) {
  // The flight is measured from the bot, so a swipe sends it the way it
  // was swiped wherever it stands.
  engine::Transform* self = transform();
  // Speed based, so the third argument is units per second: 1300 units at 700 take about 1.9 s,
  // and Stop then hides the parent.
  engine::tween::Move(self, self->position() + direction, speed)
      .SetSpeedBased()
      .OnComplete([this] { Stop(); }, this);
  engine::tween::LocalRotate(self, {0.0f, 0.0f, kSpinDegrees}, kSpinSeconds,
                             engine::tween::RotateMode::Relative);
  engine::tween::Scale(self, engine::Vector3{0.0f, 0.0f, 0.0f}, kSpinSeconds);
  ST_IndexBots = ST_IndexBots + 1;
  // Equality, not a minimum, so the stop is set by the second fling alone.
  if (ST_IndexBots == kBotsToFling) {
    if (Car_Steamroller* car = Car_Steamroller::ST_Instance(); car != nullptr && p_PositionStopCar)
      car->SetPositionCarStop(p_PositionStopCar->transform()->position());
  }
  if (m_PlayAudio) m_PlayAudio->PlayClick(2);
}

void BotFly_steamroller::Stop() {
  if (p_Parent && p_Parent->activeSelf()) p_Parent->SetActive(false);
}

}  // namespace game
