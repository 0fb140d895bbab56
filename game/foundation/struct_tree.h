#pragma once

// StructTree: the tree that mirrors a skeleton's bone hierarchy with the
// objects that follow the bones. Each node pairs one bone with the
// follower's transform; children keep their insertion order.

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Bone;
class Transform;
}  // namespace engine

namespace game {

class StructTree {
 public:
  /// A node with no bone, no transform and no children (a root).
  StructTree() = default;
  StructTree(engine::Bone* bone, engine::Transform* trans) : Parent(bone), Trans(trans) {}

  /// Appends a child node for `bone` and returns it.
  StructTree* AddChildren(engine::Bone* bone, engine::Transform* trans);
  /// The first direct child whose bone's data name is exactly `name`.
  StructTree* FindChild(std::string_view name) const;

  engine::Bone* Parent = nullptr;                      ///< this node's bone; null for a root
  engine::Transform* Trans = nullptr;                  ///< the follower of that bone
  std::vector<std::unique_ptr<StructTree>> childrens;  ///< in insertion order
};

}  // namespace game
