/*
 * Spawns bone followers into one shared tree and hangs objects on them in a routine that ends
 * later. Start hands the spawning to RunWhenSkeletonCreated, because it needs the bones of a built
 * skeleton. SpawnAllBone raises OnFinish before HangObjects starts, so its handlers find the
 * followers in place but the objects not yet hung.
 */
#include "game/presentation/skeleton_intro.h"

#include "engine/core/transform.h"
#include "engine/skeleton/skeleton_component.h"
#include "engine/skeleton/skeleton_utility.h"
#include "game/presentation/run_when_skeleton_created.h"
#include "game/presentation/skeleton_create_runtime_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(SkeletonIntro);

void SkeletonIntro::Reflect(engine::TypeBuilder<SkeletonIntro>& t) {
  t.Field("p_followers", &SkeletonIntro::p_followers, "bones to follow and the objects hung on them")
      .Field("p_runOnStart", &SkeletonIntro::p_runOnStart, "spawn once the skeleton exists");
}

void SkeletonIntro::Awake() {
  m_skeletonRuntime = gameObject()->GetComponent<SkeletonCreateRuntimeCar>();
  m_skeAnim = gameObject()->GetComponent<engine::SkeletonComponent>();
}

void SkeletonIntro::Start() {
  if (!p_runOnStart) return;
  RunWhenSkeletonCreated(*this, m_skeletonRuntime.get(), [this] { SpawnAllBone(); });
}

void SkeletonIntro::SpawnAllBone() {
  for (const BoneFollowerData& entry : p_followers) SpawnBone(entry.p_BoneName, entry.p_BoneMode);
  m_isFinish = true;
  OnFinish.Invoke();
  // An OnFinish handler may have deactivated the object; the routine is then not started and the
  // objects keep their parents.
  if (gameObject()->activeInHierarchy()) StartRoutine(HangObjects());
}

void SkeletonIntro::SpawnBone(const std::string& boneName, engine::BoneFollowerMode mode) {
  // Cleared before the early return, so a refused request does not leave the previous call's bones
  // behind.
  m_stackBone.clear();
  if (boneName.empty() || !m_skeAnim) return;
  m_stackBone = m_rootTree.Spawn(*m_skeAnim, *AutoAddComponent<engine::SkeletonUtility>(), boneName, mode);
}

engine::Routine SkeletonIntro::HangObjects() {
  co_await engine::WaitEndOfFrame{};
  for (const BoneFollowerData& entry : p_followers) {
    engine::Transform* follower = FindBone(entry.p_BoneName);
    // An entry whose bone has no follower is skipped, and its objects stay where they are.
    if (follower == nullptr) continue;
    for (const auto& object : entry.p_Objects) {
      if (object) object->transform()->SetParent(follower, true);
    }
  }
}

}  // namespace game
