#pragma once

// SkeletonUtility: the follower utility on a skeleton's object. It spawns
// follower objects (each named after its bone): the root bone's, one bone
// under a given parent, or the whole hierarchy; and it applies its
// followers in the skeleton's animation step (Override before world
// transforms, Follow after), parents before children.

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/skeleton/bone_follower.h"

namespace engine {

class Bone;
class GameObject;
class Skeleton;
class SkeletonComponent;
class Transform;

class SkeletonUtility : public Component {
 public:
  /// The utility on the object, added when there is none.
  static SkeletonUtility* GetOrAdd(GameObject& skeletonObject);

  /// The skeleton component on the same object, or null.
  SkeletonComponent* skeletonComponent() const { return skeleton_.get(); }

  /// A follower of the root bone under the skeleton's object (once; later
  /// calls return it again).
  GameObject* SpawnRoot(BoneFollowerMode mode, bool position = true, bool rotation = true, bool scale = true);
  /// A follower of `bone` under `parent` (null: the skeleton's object).
  GameObject* SpawnBone(Bone& bone, Transform* parent, BoneFollowerMode mode, bool position = true,
                        bool rotation = true, bool scale = true);
  /// Followers for every bone, each under its parent bone's; the root's object.
  GameObject* SpawnHierarchy(BoneFollowerMode mode, bool position = true, bool rotation = true,
                             bool scale = true);

  /// Live followers in the order they were added.
  std::vector<BoneFollower*> followers() const;
  void Register(BoneFollower& follower);

  void ApplyOverrides(Skeleton& skeleton);
  void ApplyFollows(Skeleton& skeleton);

  void Awake() override;

 private:
  std::vector<BoneFollower*> Sorted(BoneFollowerMode mode);
  void SpawnChildren(Bone& bone, Transform* parent, BoneFollowerMode mode, bool position, bool rotation,
                     bool scale);

  Ref<SkeletonComponent> skeleton_;
  Ref<GameObject> root_;
  std::vector<Ref<BoneFollower>> followers_;
};

}  // namespace engine
