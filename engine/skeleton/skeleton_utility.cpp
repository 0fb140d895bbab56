/*
 * Links game objects to the bones of the skeleton on the same object. Awake binds the utility and
 * its SkeletonComponent to each other, and the Spawn methods create an object per bone, each with
 * a BoneFollower entered through Register. ApplyOverrides and ApplyFollows then go through the
 * followers of one mode, parents first: the former changes bones from them, the latter places them
 * by the bones. Spawning the root needs a bound component that already has a skeleton.
 */
#include "engine/skeleton/skeleton_utility.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_component.h"

namespace engine {

PIMBLE_REGISTER_COMPONENT(SkeletonUtility);

namespace {
// The bone goes first, then its children, since a child's world transform builds on its parent's.
void UpdateSubtree(Bone& bone) {
  bone.UpdateWorldTransform();
  for (Bone* child : bone.children()) UpdateSubtree(*child);
}
}  // namespace

SkeletonUtility* SkeletonUtility::GetOrAdd(GameObject& skeletonObject) {
  if (auto* existing = skeletonObject.GetComponent<SkeletonUtility>()) return existing;
  auto* added = skeletonObject.AddComponent<SkeletonUtility>();
  // Bound here as well: an inactive object gets no creation callback yet.
  added->Awake();
  return added;
}

void SkeletonUtility::Awake() {
  // Makes repeated calls harmless, as GetOrAdd calls this directly. Without a SkeletonComponent
  // the utility stays unbound, and a later call tries again.
  if (skeleton_) return;
  if (auto* sc = gameObject()->GetComponent<SkeletonComponent>()) {
    skeleton_ = sc;
    sc->utility_ = this;
  }
}

void SkeletonUtility::Register(BoneFollower& follower) {
  // Keeps a follower from being listed twice.
  if (follower.utility_.get() == this) return;
  follower.utility_ = this;
  followers_.emplace_back(&follower);
}

std::vector<BoneFollower*> SkeletonUtility::followers() const {
  std::vector<BoneFollower*> out;
  for (const auto& f : followers_) {
    if (BoneFollower* p = f.get()) out.push_back(p);
  }
  return out;
}

GameObject* SkeletonUtility::SpawnRoot(BoneFollowerMode mode, bool position, bool rotation, bool scale) {
  // An existing root is returned unchanged, and the arguments are then ignored.
  if (GameObject* existing = root_.get()) return existing;
  Skeleton* sk = skeleton_ ? skeleton_->skeleton() : nullptr;
  if (sk == nullptr || sk->rootBone() == nullptr) return nullptr;
  root_ = SpawnBone(*sk->rootBone(), transform(), mode, position, rotation, scale);
  return root_.get();
}

GameObject* SkeletonUtility::SpawnBone(Bone& bone, Transform* parent, BoneFollowerMode mode, bool position,
                                       bool rotation, bool scale) {
  GameObject* go = GameObject::Create(bone.name(), parent != nullptr ? parent : transform());
  auto* follower = go->AddComponent<BoneFollower>();
  follower->boneName = bone.name();
  follower->mode = mode;
  follower->position = position;
  follower->rotation = rotation;
  follower->scale = scale;
  Register(*follower);
  // Start where the bone is, whichever way it is driven from now on.
  follower->FollowBone(bone.skeleton());
  return go;
}

GameObject* SkeletonUtility::SpawnHierarchy(BoneFollowerMode mode, bool position, bool rotation, bool scale) {
  GameObject* root = SpawnRoot(mode, position, rotation, scale);
  Skeleton* sk = skeleton_ ? skeleton_->skeleton() : nullptr;
  if (root == nullptr || sk == nullptr) return root;
  SpawnChildren(*sk->rootBone(), root->transform(), mode, position, rotation, scale);
  return root;
}

void SkeletonUtility::SpawnChildren(Bone& bone, Transform* parent, BoneFollowerMode mode, bool position,
                                    bool rotation, bool scale) {
  for (Bone* child : bone.children()) {
    GameObject* go = SpawnBone(*child, parent, mode, position, rotation, scale);
    SpawnChildren(*child, go->transform(), mode, position, rotation, scale);
  }
}

std::vector<BoneFollower*> SkeletonUtility::Sorted(BoneFollowerMode mode) {
  // Expired references are dropped first, which is why the loop below uses the pointers without a
  // null check.
  std::erase_if(followers_, [](const Ref<BoneFollower>& f) { return !f; });
  std::vector<BoneFollower*> out;
  for (const auto& f : followers_) {
    BoneFollower* p = f.get();
    if (p->mode == mode && p->isActiveAndEnabled() && p->bone() != nullptr) out.push_back(p);
  }
  // Parents before children, so each uses its parent's fresh placement.
  std::stable_sort(out.begin(), out.end(), [](BoneFollower* x, BoneFollower* y) {
    // ReadBones stores a parent ahead of its children, so ascending bone index is enough.
    return x->bone()->data().index < y->bone()->data().index;
  });
  return out;
}

void SkeletonUtility::ApplyOverrides(Skeleton& skeleton) {
  if (!isActiveAndEnabled()) return;
  for (BoneFollower* f : Sorted(BoneFollowerMode::Override)) {
    f->OverrideBone(skeleton);
    // Descendants still stand where the bone's old placement put them. They are refreshed before
    // the next follower, which may drive one of them.
    UpdateSubtree(*f->bone());
  }
}

void SkeletonUtility::ApplyFollows(Skeleton& skeleton) {
  if (!isActiveAndEnabled()) return;
  for (BoneFollower* f : Sorted(BoneFollowerMode::Follow)) f->FollowBone(skeleton);
}

}  // namespace engine
