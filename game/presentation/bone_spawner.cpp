/*
 * Spawns a chain of bone followers when the skeleton is ready. Awake looks up the components it
 * needs on its own object, Start passes SpawnBone to RunWhenSkeletonCreated, and SpawnBone creates
 * one follower per bone, each parented to the one before. The root follower is kept between calls,
 * while the chain is searched afresh.
 */
#include "game/presentation/bone_spawner.h"

#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_component.h"
#include "engine/skeleton/skeleton_utility.h"
#include "game/presentation/run_when_skeleton_created.h"
#include "game/presentation/skeleton_create_runtime_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(BoneSpawner);

void BoneSpawner::Reflect(engine::TypeBuilder<BoneSpawner>& t) {
  t.Field("p_nameBone", &BoneSpawner::p_nameBone, "the bone to reach")
      .Field("p_lastBoneMode", &BoneSpawner::p_lastBoneMode,
             "follower mode of the target below the root's child")
      .Field("p_runOnStart", &BoneSpawner::p_runOnStart, "spawn once the skeleton exists");
}

void BoneSpawner::Awake() {
  m_skeletonRuntime = gameObject()->GetComponent<SkeletonCreateRuntimeCar>();
  m_skeAnim = gameObject()->GetComponent<engine::SkeletonComponent>();
}

void BoneSpawner::Start() {
  if (!p_runOnStart) return;
  RunWhenSkeletonCreated(*this, m_skeletonRuntime.get(), [this] { SpawnBone(p_nameBone); });
}

void BoneSpawner::SpawnBone(const std::string& boneName) {
  m_stackBone.clear();
  if (boneName.empty()) return;
  engine::SkeletonComponent* skeleton = m_skeAnim.get();
  engine::Skeleton* sk = skeleton != nullptr ? skeleton->skeleton() : nullptr;
  if (sk != nullptr) {
    engine::SkeletonUtility* utility = AutoAddComponent<engine::SkeletonUtility>();
    if (!m_rootBone) m_rootBone = utility->SpawnRoot(engine::BoneFollowerMode::Follow);
    m_stackBone = FindBoneChain(*sk, boneName);
    engine::Transform* parent = m_rootBone ? m_rootBone->transform() : nullptr;
    for (std::size_t i = 0; i < m_stackBone.size() && parent != nullptr; ++i) {
      // For a chain {a, b, c} only c takes p_lastBoneMode; a chain of just {a} stays in Follow.
      const bool deeperTarget = i > 0 && i + 1 == m_stackBone.size();
      engine::GameObject* follower = utility->SpawnBone(
          *m_stackBone[i], parent, deeperTarget ? p_lastBoneMode : engine::BoneFollowerMode::Follow);
      parent = follower->transform();
      m_lastBone = follower;
    }
  }
  // Set before the event, so a subscriber that asks IsFinish gets true. This is also reached when
  // the skeleton or the bone was not found, so LastBone may be null.
  m_isFinish = true;
  OnFinish.Invoke();
}

}  // namespace game
