#pragma once

// StructTree: the tree that mirrors a skeleton's bone hierarchy with the
// objects that follow the bones. Each node pairs one bone with the
// follower's transform. The bone type names itself through an overload of
// BoneDataName(const Bone&) found beside the type (argument lookup), so
// this tree does not depend on the skeleton runtime.

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

template <typename Bone>
class StructTree {
 public:
  /// A node with no bone, no transform and no children (a root).
  StructTree() = default;
  StructTree(Bone* bone, engine::Transform* trans) : Parent(bone), Trans(trans) {}

  /// Appends a child node for `bone` and returns it.
  StructTree* AddChildren(Bone* bone, engine::Transform* trans) {
    childrens.push_back(std::make_unique<StructTree>(bone, trans));
    return childrens.back().get();
  }

  /// The first direct child whose bone's data name is exactly `name`.
  StructTree* FindChild(std::string_view name) const {
    for (const auto& child : childrens) {
      if (child->Parent != nullptr && BoneDataName(*child->Parent) == name) return child.get();
    }
    return nullptr;
  }

  Bone* Parent = nullptr;                              ///< the bone of this node; null for a root
  engine::Transform* Trans = nullptr;                  ///< the follower of that bone
  std::vector<std::unique_ptr<StructTree>> childrens;  ///< in insertion order
};

}  // namespace game
