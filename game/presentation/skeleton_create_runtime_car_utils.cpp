/*
 * Turns the builder's OnFinish and the animation state's Complete into deactivation of the object.
 * Awake subscribes to the builder for hiding at creation; Start, which needs the animation state,
 * either goes straight on or waits for the same event. Builder and skeleton come from getters that
 * search the object on first use and keep the reference. Update shares only the skeleton getter
 * and reads the state afresh each frame.
 */
#include "game/presentation/skeleton_create_runtime_car_utils.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/skeleton/animation_state.h"
#include "game/presentation/skeleton_create_runtime_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(SkeletonCreateRuntimeCarUtils);

void SkeletonCreateRuntimeCarUtils::Reflect(engine::TypeBuilder<SkeletonCreateRuntimeCarUtils>& t) {
  t.Field("hideCreateFinish", &SkeletonCreateRuntimeCarUtils::hideCreateFinish,
          "hide once the skeleton is created")
      .Field("hideSpawnBoneFinish", &SkeletonCreateRuntimeCarUtils::hideSpawnBoneFinish,
             "hide once the bone spawner has finished")
      .Field("showTimeRunning", &SkeletonCreateRuntimeCarUtils::showTimeRunning,
             "log the animation time each frame")
      .Field("hideOnAnimFinish", &SkeletonCreateRuntimeCarUtils::hideOnAnimFinish,
             "hide whenever an animation completes");
}

SkeletonCreateRuntimeCar* SkeletonCreateRuntimeCarUtils::SkeletonRuntime() {
  // A failed search leaves the reference empty, so the next call searches again.
  if (!m_skeletonRuntime) m_skeletonRuntime = gameObject()->GetComponent<SkeletonCreateRuntimeCar>();
  return m_skeletonRuntime.get();
}

engine::SkeletonComponent* SkeletonCreateRuntimeCarUtils::SkeAnim() {
  if (!m_skeAnim) m_skeAnim = gameObject()->GetComponent<engine::SkeletonComponent>();
  return m_skeAnim.get();
}

void SkeletonCreateRuntimeCarUtils::Awake() {
  SkeletonCreateRuntimeCar* builder = SkeletonRuntime();
  if (builder != nullptr && hideCreateFinish) {
    builder->OnFinish.Subscribe(this, [this] { gameObject()->SetActive(false); });
  }
}

void SkeletonCreateRuntimeCarUtils::Start() {
  if (!hideOnAnimFinish) return;
  SkeletonCreateRuntimeCar* builder = SkeletonRuntime();
  if (builder == nullptr) return;
  // HideOnEveryCompletion gives up silently while there is no animation state, so it has to run
  // after creation.
  if (builder->IsCreated()) {
    HideOnEveryCompletion();
  } else {
    builder->OnFinish.Subscribe(this, [this] { HideOnEveryCompletion(); });
  }
}

void SkeletonCreateRuntimeCarUtils::HideOnEveryCompletion() {
  engine::SkeletonComponent* skeleton = SkeAnim();
  engine::AnimationState* state = skeleton != nullptr ? skeleton->state() : nullptr;
  if (state == nullptr) return;
  // The track entry is ignored, so a completion on any track hides the object. The subscription is
  // kept, so an object shown again is hidden at the next completion.
  state->Complete.Subscribe(this, [this](engine::TrackEntry&) { gameObject()->SetActive(false); });
}

void SkeletonCreateRuntimeCarUtils::Update() {
  if (!showTimeRunning) return;
  engine::SkeletonComponent* skeleton = SkeAnim();
  engine::AnimationState* state = skeleton != nullptr ? skeleton->state() : nullptr;
  // ChangeAnimation plays on track 0, hence the track read here; when it is empty nothing is
  // logged.
  const auto entry = state != nullptr ? state->GetCurrent(0) : nullptr;
  if (!entry) return;
  engine::LogInfo("{} : {}", skeleton->AnimationName(), entry->AnimationTime());
}

}  // namespace game
