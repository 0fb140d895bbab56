/*
 * Moves the camera through one shared sequence: a routine appends the timed shakes, and the first
 * completed animation swaps that sequence for a pan. Start has to create the sequence and store
 * the resting height before the first shake uses them. Car_Steamroller pauses the same static
 * sequence, so it must hold whichever movement is current.
 */
#include "game/minigames/construction_food_jeep/steamroller/stbmg_steamroller.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/skeleton/animation_state.h"
#include "engine/tween/transform_tweens.h"

namespace game {

namespace {
// Seconds from the start, in rising order, because Shakes waits for the differences: 1.9, 0.4 and
// 0.4.
constexpr float kShakeTimes[] = {1.9f, 2.3f, 2.7f};

engine::Transform* CameraTransform() {
  const engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->transform() : nullptr;
}
}  // namespace

PIMBLE_REGISTER_COMPONENT(STBMG_Steamroller);

void STBMG_Steamroller::Reflect(engine::TypeBuilder<STBMG_Steamroller>& t) {
  t.Field("p_PositionStopCamera1", &STBMG_Steamroller::p_PositionStopCamera1, "where the camera's pan ends");
}

void STBMG_Steamroller::Awake() {
  m_SkeletonAnimation = gameObject()->GetComponent<engine::SkeletonAnimation>();
}

void STBMG_Steamroller::Start() {
  m_IsChangeAnim = false;
  ST_SequenceCamera = engine::tween::Sequence::Create();
  if (const engine::Transform* camera = CameraTransform()) m_PositonCameraY = camera->position().y;
  if (engine::AnimationState* state = m_SkeletonAnimation ? m_SkeletonAnimation->state() : nullptr)
    state->Complete.Subscribe(this, [this](engine::TrackEntry&) { OnComplete(); });
  StartRoutine(Shakes());
}

engine::Routine STBMG_Steamroller::Shakes() {
  float at = 0.0f;
  for (const float time : kShakeTimes) {
    co_await engine::WaitForSeconds{time - at};
    at = time;
    EarthQuake(kShakeSize);
  }
}

void STBMG_Steamroller::EarthQuake(float size) {
  engine::Transform* camera = CameraTransform();
  if (camera == nullptr) return;
  // Both moves aim at heights taken from the one read in Start, so repeated shakes do not add up:
  // down 60, then back.
  ST_SequenceCamera.get()
      .Append(engine::tween::LocalMoveY(camera, m_PositonCameraY - size, kShakeStepSeconds))
      .Append(engine::tween::LocalMoveY(camera, m_PositonCameraY, kShakeStepSeconds))
      .SetLoops(kShakeLoops, engine::tween::LoopType::Yoyo);
}

void STBMG_Steamroller::OnComplete() {
  // Complete can come again when the animation loops; only the first one starts the pan.
  if (m_IsChangeAnim) return;
  m_IsChangeAnim = true;
  engine::Transform* camera = CameraTransform();
  // The shakes end first, or they and the pan would share the camera.
  ST_SequenceCamera.get().Kill();
  ST_SequenceCamera = engine::tween::Sequence::Create();
  if (camera != nullptr && p_PositionStopCamera1)
    ST_SequenceCamera.get().Append(
        engine::tween::MoveX(camera, p_PositionStopCamera1->transform()->position().x, kPanSeconds));
}

void STBMG_Steamroller::OnDestroy() {
  // The static sequence outlives this component, so it is stopped and replaced by an empty one
  // here.
  ST_SequenceCamera.get().Kill();
  ST_SequenceCamera = engine::tween::Sequence();
}

}  // namespace game
