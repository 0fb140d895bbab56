/*
 * Turns requests on a car into skeleton animations, engine sounds and tweens, and ties them to its
 * road. Awake has to run before DriveIn, since it fetches the components used later. DriveIn
 * starts the run and the move, while Update watches the position and releases the road. ChangeAnim
 * leaves its work to a routine, and completions come back through OnAnimationComplete.
 */
#include "game/minigames/road_rescue/two_tile_road/road_car.h"

#include <utility>

#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/track_entry.h"
#include "engine/tween/transform_tweens.h"
#include "game/foundation/game_utils.h"

namespace game {

void RoadCar::Reflect(engine::TypeBuilder<RoadCar>& t) {
  t.Field("p_PositionBegin", &RoadCar::p_PositionBegin, "the driving place on the screen")
      .Field("p_Distance", &RoadCar::p_Distance, "the road starts when the car is this far before its place")
      .Method("StopFirstMoveCar", &RoadCar::StopFirstMoveCar);
}

void RoadCar::Awake() {
  m_skeleton = gameObject()->GetComponent<engine::SkeletonAnimation>();
  m_animator = gameObject()->GetComponent<engine::Animator>();
  m_PlayAudio = gameObject()->GetComponent<PlayAudioCar>();
}

void RoadCar::OnDestroy() { GameUtils::CleanMemory(); }

int RoadCar::Stage() const {
  const StagedRoad* road = Road();
  return road != nullptr ? road->p_IsItem : 0;
}

void RoadCar::DriveIn(float seconds) {
  m_IsChangeAnim = false;
  m_ISFirstMoveCar = false;
  ChangeAnim(kRun, true, 0.0f);
  if (m_skeleton && m_skeleton->state() != nullptr) {
    m_skeleton->state()->Complete.Subscribe(this, [this](engine::TrackEntry&) {
      if (m_skeleton) OnAnimationComplete(m_skeleton->AnimationName());
    });
  }
  if (p_PositionBegin) MoveTo(p_PositionBegin->transform()->position(), seconds, nullptr);
}

void RoadCar::Update() {
  if (m_ISFirstMoveCar || !p_PositionBegin) return;
  // The car comes from smaller x: with its place at -300 and p_Distance 100, the road starts once
  // x is above -400. The flag set below keeps later frames from clearing a stop again.
  if (transform()->position().x <= p_PositionBegin->transform()->position().x - p_Distance) return;
  m_ISFirstMoveCar = true;
  StopFirstMoveCar();
}

void RoadCar::StopFirstMoveCar() {
  if (StagedRoad* road = Road()) road->StopFlag() = false;
}

void RoadCar::RoadRun() { ChangeAnim(kRun, true, 0.0f); }

void RoadCar::ChangeAnim(const std::string& name, bool loop, float seconds) {
  m_NameAnim = name;
  // On an inactive object the name is recorded but no routine starts, so neither animation nor
  // sound follows.
  if (gameObject()->activeInHierarchy()) StartRoutine(SetAnimationAfter(name, loop, seconds));
  // In stage 2 every request is answered by its completion.
  if (Stage() == 2) m_IsChangeAnim = false;
}

// `name` is taken by value because the routine outlives the caller's string across the wait.
engine::Routine RoadCar::SetAnimationAfter(std::string name, bool loop, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (m_skeleton && m_skeleton->state() != nullptr) m_skeleton->state()->SetAnimation(0, name, loop);
  const int code = SoundCode(name);
  if (m_PlayAudio && code != 0) m_PlayAudio->Play(code, Car());
}

void RoadCar::StopCar(float speed, float seconds) {
  ChangeAnim(kStop, false, 0.0f);
  // SetMoveBG clears the stop flag at once and sets it again after `seconds`, so the road still
  // rolls while "Stop" plays.
  if (StagedRoad* road = Road()) road->SetMoveBG(speed, seconds);
}

void RoadCar::MoveTo(engine::Vector3 position, float seconds, std::function<void()> arrived) {
  auto tween = engine::tween::Move(transform(), position, seconds);
  if (arrived) tween.OnComplete(std::move(arrived), this);
}

void RoadCar::SetEnabledBoxCLD(engine::GameObject* object) {
  if (object == nullptr) return;
  if (auto* box = object->GetComponent<engine::BoxCollider2D>()) box->set_enabled(false);
}

void RoadCar::SetVibrating(bool on) const {
  if (m_animator) m_animator->SetBool(kVibrate, on);
}

}  // namespace game
