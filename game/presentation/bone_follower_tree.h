#pragma once

// What the bone spawners share: the depth-first search for the chain of
// bones from the root's child down to a named bone, and BoneFollowerTree,
// the followers spawned so far for several target bones, so that the
// followers of common ancestors exist once.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/skeleton/bone_follower.h"
#include "game/foundation/struct_tree.h"

namespace engine {
class Bone;
class Skeleton;
class SkeletonComponent;
class SkeletonUtility;
}  // namespace engine

namespace game {

/// The bones from the root's child down to the first bone named `name`
/// (children in order, each compared before its own children are
/// searched); empty when no bone below the root has that name.
std::vector<engine::Bone*> FindBoneChain(engine::Skeleton& skeleton, std::string_view name);

/// The component of type T on the owner's object, added when there is none.
template <typename T>
T* AutoAddComponent(const engine::Component& owner) {
  if (T* existing = owner.gameObject()->GetComponent<T>()) return existing;
  return owner.gameObject()->AddComponent<T>();
}

class BoneFollowerTree {
 public:
  /// Spawns the followers of the chain down to `boneName` that do not exist
  /// yet, each under its parent bone's follower: the first one spawned in a
  /// call in Follow mode, a later one that is the target in `targetMode`,
  /// others in Follow. Afterwards FindBone(boneName) gives the target's
  /// follower, whether spawned now or before. Returns the chain searched.
  std::vector<engine::Bone*> Spawn(engine::SkeletonComponent& skeleton, engine::SkeletonUtility& utility,
                                   const std::string& boneName, engine::BoneFollowerMode targetMode);
  /// The follower transform recorded for a requested bone name, or null.
  engine::Transform* FindBone(const std::string& boneName) const;
  /// The root bone's follower, once spawned.
  engine::GameObject* rootBone() const { return m_rootBone.get(); }
  /// The follower spawned last, or null.
  engine::GameObject* lastBone() const { return m_lastBone.get(); }

 private:
  bool Alive(const StructTree* node) const;
  StructTree* LiveChild(StructTree& node, const std::string& boneName);
  StructTree* AddNode(StructTree& parent, engine::Bone* bone, engine::Transform* follower);

  std::unique_ptr<StructTree> m_rootTree;
  engine::Ref<engine::GameObject> m_rootBone;
  engine::Ref<engine::GameObject> m_lastBone;
  std::map<std::string, engine::Ref<engine::Transform>, std::less<>> m_cacheBoneTransform;
  // The tree holds plain pointers; these tell whether its followers still
  // exist and whether its bones belong to the skeleton as now built.
  std::map<const StructTree*, engine::Ref<engine::Transform>> m_nodeFollowers;
  std::uint64_t m_build = 0;
};

}  // namespace game
