/*
 * Waits for the bone spawner to finish, takes the skeleton and the builder from it, and subscribes
 * to animation events. With p_index 1, Update polls for the last bone; otherwise an animation
 * start is the trigger. Both ways lead to Attach, which moves the backgrounds under the bone at
 * the end of the frame. Without a spawner nothing is hung.
 */
#include "game/presentation/background_adder.h"

#include "engine/core/transform.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/presentation/bone_spawner.h"
#include "game/presentation/skeleton_create_runtime_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(BackgroundAdder);

void BackgroundAdder::Reflect(engine::TypeBuilder<BackgroundAdder>& t) {
  t.Field("p_background", &BackgroundAdder::p_background, "first background")
      .Field("p_background_1", &BackgroundAdder::p_background_1, "second background")
      .Field("p_hideBG_1", &BackgroundAdder::p_hideBG_1, "leave the second background hidden when hung")
      .Field("p_index", &BackgroundAdder::p_index, "1: hang at once; else the animation index to wait for")
      .Field("p_resetLocalPosition", &BackgroundAdder::p_resetLocalPosition,
             "use the world position as the local position when hung")
      .Field("m_boneSpawner", &BackgroundAdder::m_boneSpawner, "the spawner; empty: the one on this object");
}

BoneSpawner* BackgroundAdder::GetBoneSpawner() {
  if (!m_boneSpawner) m_boneSpawner = gameObject()->GetComponent<BoneSpawner>();
  return m_boneSpawner.get();
}

void BackgroundAdder::Start() {
  BoneSpawner* spawner = GetBoneSpawner();
  if (spawner == nullptr) return;
  // A spawner that is already done is handled directly, since a subscription made now would wait
  // for an event that may have passed.
  if (spawner->IsFinish()) {
    SetEventOnStart();
    return;
  }
  spawner->OnFinish.Subscribe(this, [this] { SetEventOnStart(); });
}

void BackgroundAdder::SetEventOnStart() {
  BoneSpawner* spawner = GetBoneSpawner();
  if (spawner == nullptr) return;
  m_skeAnim = spawner->SkeAnim();
  m_skeletonRuntime = spawner->SkeletonRuntime();
  engine::AnimationState* state = m_skeAnim ? m_skeAnim->state() : nullptr;
  if (state == nullptr) return;
  // Index 1 means hanging at once, so this branch can wait for list entries 0, 2, 3 and up, but
  // not for entry 1.
  if (p_index != 1) {
    // The index addresses the builder's list: nothing to wait for without
    // a builder or with an index that can never be in the list.
    if (!m_skeletonRuntime || p_index < 0) return;
    state->Start.Subscribe(this, [this](engine::TrackEntry&) {
      // The references are read again at each start because the objects may have gone since the
      // subscription.
      SkeletonCreateRuntimeCar* runtime = m_skeletonRuntime.get();
      BoneSpawner* owner = GetBoneSpawner();
      if (runtime == nullptr || owner == nullptr || !m_skeAnim) return;
      const auto& animations = runtime->Animations();
      // If p_index turned negative after subscribing, the cast would give a huge number and the
      // size check would drop it.
      const auto index = static_cast<std::size_t>(p_index);
      if (index >= animations.size() || animations[index] != m_skeAnim->AnimationName()) return;
      if (owner->LastBone() != nullptr) StartRoutine(Attach());
    });
  } else if (p_background && p_background_1) {
    // The first completion makes the swap; later ones set the same states again.
    state->Complete.Subscribe(this, [this](engine::TrackEntry&) {
      if (p_background) p_background->SetActive(false);
      if (p_background_1) p_background_1->SetActive(true);
    });
  }
}

void BackgroundAdder::Update() {
  if (p_index != 1 || m_isSetBG) return;
  BoneSpawner* spawner = GetBoneSpawner();
  if (spawner == nullptr || spawner->LastBone() == nullptr) return;
  // Set before the routine starts, because Attach waits and the next Update would otherwise start
  // a second one.
  m_isSetBG = true;
  StartRoutine(Attach());
}

engine::Routine BackgroundAdder::Attach() {
  co_await engine::WaitEndOfFrame{};
  // The bone is looked up again after the wait, as it may have gone in the meantime.
  BoneSpawner* spawner = GetBoneSpawner();
  engine::GameObject* bone = spawner != nullptr ? spawner->LastBone() : nullptr;
  if (bone == nullptr) co_return;
  for (engine::GameObject* background : {p_background.get(), p_background_1.get()}) {
    if (background == nullptr) continue;
    // Read before the parent changes. With p_resetLocalPosition, a background at x 3 hung on an
    // unrotated, unscaled bone at x 10 ends at x 13; without it, it stays at 3.
    const engine::Vector3 world = background->transform()->position();
    background->transform()->SetParent(bone->transform(), true);
    // Hiding only skips the activation here; with p_index 1 and both backgrounds set, the
    // completion handler still shows the second one.
    if (background != p_background_1.get() || !p_hideBG_1) background->SetActive(true);
    if (p_resetLocalPosition) background->transform()->set_localPosition(world);
  }
}

}  // namespace game
