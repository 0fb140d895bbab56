#pragma once

// BoneSpawnerAdvance: BoneSpawner for a list of bones. Followers of the
// ancestors that several targets share are spawned once; FindBone gives
// each requested bone's follower. OnFinish is raised once, after the whole
// list; a later subscriber tests IsFinish first.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/bone_follower.h"
#include "game/presentation/bone_follower_tree.h"

namespace engine {
class Bone;
class SkeletonComponent;
class Transform;
}  // namespace engine

namespace game {

class SkeletonCreateRuntimeCar;

class BoneSpawnerAdvance : public engine::Component {
 public:
  /// Raised when every listed bone has been spawned.
  engine::Event<> OnFinish;

  std::vector<std::string> p_nameBones;               ///< the bones to reach
  std::vector<engine::BoneFollowerMode> p_BoneModes;  ///< entry i: mode of bone i's follower
  bool p_runOnStart = true;                           ///< spawn automatically

  bool IsFinish() const { return m_isFinish; }
  engine::SkeletonComponent* SkeAnim() const { return m_skeAnim.get(); }
  SkeletonCreateRuntimeCar* SkeletonRuntime() const { return m_skeletonRuntime.get(); }

  /// SpawnBone for every listed name, then finishes.
  void SpawnAllBone();
  /// Spawns what is missing of the chain down to `boneName`; the target
  /// takes FindBoneMode(idMode) unless it is the first follower spawned.
  void SpawnBone(const std::string& boneName, int idMode);
  /// p_BoneModes[id]; Follow beyond the list.
  engine::BoneFollowerMode FindBoneMode(int id) const;
  /// The follower of a requested bone, or null.
  engine::Transform* FindBone(const std::string& boneName) const { return m_rootTree.FindBone(boneName); }

  template <typename T>
  T* AutoAddComponent() {
    return game::AutoAddComponent<T>(*this);
  }

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<BoneSpawnerAdvance>& t);

 private:
  bool m_isFinish = false;
  BoneFollowerTree m_rootTree;  // followers so far, with the requested names' cache
  std::vector<engine::Bone*> m_stackBone;
  engine::Ref<SkeletonCreateRuntimeCar> m_skeletonRuntime;
  engine::Ref<engine::SkeletonComponent> m_skeAnim;
};

}  // namespace game
