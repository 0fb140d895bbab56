/*
 * Finds the path to a named bone and keeps a tree of followers that mirrors the paths requested so
 * far. Spawn walks the path from the tree's root, steps through nodes whose followers still exist
 * and creates the rest, each under the follower before it. Nodes hold plain pointers, so a
 * parallel map of Refs tells whether a follower is alive, and a changed build count discards the
 * whole tree.
 */
#include "game/presentation/bone_follower_tree.h"

#include <algorithm>

#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_component.h"
#include "engine/skeleton/skeleton_utility.h"

namespace game {
namespace {

// A child that leads nowhere is popped before its sibling is tried, so on success the chain is
// exactly the path. If the root has a (with child b) and c, a search for c pushes a and b, pops
// both and ends as {c}.
bool SearchChain(engine::Bone& bone, std::string_view name, std::vector<engine::Bone*>& chain) {
  for (engine::Bone* child : bone.children()) {
    chain.push_back(child);
    if (child->name() == name || SearchChain(*child, name, chain)) return true;
    chain.pop_back();
  }
  return false;
}

}  // namespace

std::vector<engine::Bone*> FindBoneChain(engine::Skeleton& skeleton, std::string_view name) {
  std::vector<engine::Bone*> chain;
  if (engine::Bone* root = skeleton.rootBone()) SearchChain(*root, name, chain);
  return chain;
}

bool BoneFollowerTree::Alive(const StructTree* node) const {
  const auto it = m_nodeFollowers.find(node);
  // A node without an entry counts as dead, like one whose Ref is empty.
  return it != m_nodeFollowers.end() && it->second;
}

StructTree* BoneFollowerTree::AddNode(StructTree& parent, engine::Bone* bone, engine::Transform* follower) {
  StructTree* node = parent.AddChildren(bone, follower);
  // Assignment replaces an entry left by an erased node, should the new one get the same address.
  m_nodeFollowers[node] = follower;
  return node;
}

StructTree* BoneFollowerTree::LiveChild(StructTree& node, const std::string& boneName) {
  StructTree* child = node.FindChild(boneName);
  if (child == nullptr || Alive(child)) return child;
  // Its follower was destroyed: forget that branch and spawn it again.
  std::erase_if(node.childrens, [child](const std::unique_ptr<StructTree>& c) { return c.get() == child; });
  return nullptr;
}

std::vector<engine::Bone*> BoneFollowerTree::Spawn(engine::SkeletonComponent& skeleton,
                                                   engine::SkeletonUtility& utility,
                                                   const std::string& boneName,
                                                   engine::BoneFollowerMode targetMode) {
  engine::Skeleton* sk = skeleton.skeleton();
  engine::GameObject* root = utility.SpawnRoot(engine::BoneFollowerMode::Follow);
  if (sk == nullptr || root == nullptr) return {};
  m_rootBone = root;
  if (!m_rootTree || !Alive(m_rootTree.get()) || m_build != skeleton.buildCount()) {
    // First use, or the bones the tree points at are gone.
    m_nodeFollowers.clear();
    m_rootTree = std::make_unique<StructTree>(sk->rootBone(), root->transform());
    m_nodeFollowers[m_rootTree.get()] = root->transform();
    m_build = skeleton.buildCount();
  }

  std::vector<engine::Bone*> chain = FindBoneChain(*sk, boneName);
  StructTree* node = m_rootTree.get();
  bool spawned = false;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    engine::Bone* bone = chain[i];
    const bool target = i + 1 == chain.size();
    if (StructTree* existing = LiveChild(*node, bone->name())) {
      node = existing;
      // Made for an earlier name: still this name's follower.
      if (target) m_cacheBoneTransform[boneName] = existing->Trans;
      continue;
    }
    // With nothing spawned yet, a chain {a, b, c} gives a and b Follow and c targetMode. If a and
    // b already exist, c is the first one spawned in this call and gets Follow.
    const engine::BoneFollowerMode mode = spawned && target ? targetMode : engine::BoneFollowerMode::Follow;
    engine::GameObject* follower = utility.SpawnBone(*bone, node->Trans, mode);
    // The first new follower is recorded under the requested name unless a live one is there; for
    // {a, b, c} the name gives a until c is spawned and replaces it.
    if (!spawned) {
      engine::Ref<engine::Transform>& cached = m_cacheBoneTransform[boneName];
      if (!cached) cached = follower->transform();
    }
    if (spawned && target) m_cacheBoneTransform[boneName] = follower->transform();
    spawned = true;
    node = AddNode(*node, bone, follower->transform());
    m_lastBone = follower;
  }
  return chain;
}

engine::Transform* BoneFollowerTree::FindBone(const std::string& boneName) const {
  const auto it = m_cacheBoneTransform.find(boneName);
  return it == m_cacheBoneTransform.end() ? nullptr : it->second.get();
}

}  // namespace game
