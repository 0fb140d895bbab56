/*
 * Adds and finds direct children of a node, which owns them through unique_ptr, so returned
 * pointers stay valid while the vector grows.
 */
#include "game/foundation/struct_tree.h"

#include "engine/skeleton/skeleton.h"

namespace game {

StructTree* StructTree::AddChildren(engine::Bone* bone, engine::Transform* trans) {
  childrens.push_back(std::make_unique<StructTree>(bone, trans));
  return childrens.back().get();
}

StructTree* StructTree::FindChild(std::string_view name) const {
  for (const auto& child : childrens) {
    // Children without a bone have no name to compare.
    if (child->Parent != nullptr && child->Parent->data().name == name) return child.get();
  }
  return nullptr;
}

}  // namespace game
