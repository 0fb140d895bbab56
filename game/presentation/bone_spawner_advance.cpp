/*
 * Spawns followers for a list of bones through one BoneFollowerTree, which carries the shared
 * ancestors from one name to the next. Start passes SpawnAllBone to RunWhenSkeletonCreated; it
 * handles the names in order and raises OnFinish after the last.
 */
#include "game/presentation/bone_spawner_advance.h"

#include "engine/skeleton/skeleton_component.h"
#include "engine/skeleton/skeleton_utility.h"
#include "game/presentation/run_when_skeleton_created.h"
#include "game/presentation/skeleton_create_runtime_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(BoneSpawnerAdvance);

void BoneSpawnerAdvance::Reflect(engine::TypeBuilder<BoneSpawnerAdvance>& t) {
  t.Field("p_nameBones", &BoneSpawnerAdvance::p_nameBones, "the bones to reach")
      .Field("p_BoneModes", &BoneSpawnerAdvance::p_BoneModes, "entry i: follower mode of bone i")
      .Field("p_runOnStart", &BoneSpawnerAdvance::p_runOnStart, "spawn once the skeleton exists");
}

void BoneSpawnerAdvance::Awake() {
  m_skeletonRuntime = gameObject()->GetComponent<SkeletonCreateRuntimeCar>();
  m_skeAnim = gameObject()->GetComponent<engine::SkeletonComponent>();
}

void BoneSpawnerAdvance::Start() {
  if (!p_runOnStart) return;
  RunWhenSkeletonCreated(*this, m_skeletonRuntime.get(), [this] { SpawnAllBone(); });
}

void BoneSpawnerAdvance::SpawnAllBone() {
  // The index pairs a name with its mode: in {a, empty, c} the empty name is skipped and c still
  // uses mode 2.
  for (std::size_t i = 0; i < p_nameBones.size(); ++i) SpawnBone(p_nameBones[i], static_cast<int>(i));
  m_isFinish = true;
  OnFinish.Invoke();
}

void BoneSpawnerAdvance::SpawnBone(const std::string& boneName, int idMode) {
  // Cleared first, so an early return leaves no chain from the previous bone.
  m_stackBone.clear();
  if (boneName.empty() || !m_skeAnim) return;
  m_stackBone = m_rootTree.Spawn(*m_skeAnim, *AutoAddComponent<engine::SkeletonUtility>(), boneName,
                                 FindBoneMode(idMode));
}

engine::BoneFollowerMode BoneSpawnerAdvance::FindBoneMode(int id) const {
  // With two modes listed, id 1 gives the second and id 2 gives Follow, so the mode list may be
  // shorter than the names.
  if (id < 0 || static_cast<std::size_t>(id) >= p_BoneModes.size()) return engine::BoneFollowerMode::Follow;
  return p_BoneModes[static_cast<std::size_t>(id)];
}

}  // namespace game
