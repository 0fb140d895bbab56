#pragma once

// BoneFollower: ties an object to one bone of a skeleton. In Follow mode
// the object takes the bone's world pose after the skeleton's world
// transforms are computed; in Override mode the bone's local pose is taken
// from the object before them (so moving the object moves the bone and
// everything hanging on it). The mode can change at any time.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/enum_info.h"
#include "engine/reflect/type_registry.h"

namespace engine {

class Bone;
class Skeleton;
class SkeletonUtility;

enum class BoneFollowerMode { Follow = 0, Override = 1 };

template <>
struct EnumInfo<BoneFollowerMode> {
  static constexpr std::array<EnumMember<BoneFollowerMode>, 2> members{
      {{BoneFollowerMode::Follow, "Follow"}, {BoneFollowerMode::Override, "Override"}}};
};

class BoneFollower : public Component {
 public:
  std::string boneName;                              ///< the bone, by name
  BoneFollowerMode mode = BoneFollowerMode::Follow;  ///< who drives whom
  bool position = true;                              ///< follow (or drive) the position
  bool rotation = true;                              ///< follow (or drive) the rotation
  bool scale = true;                                 ///< follow (or drive) the scale

  /// The bone in the utility's current skeleton, or null.
  Bone* bone();
  SkeletonUtility* utility() const { return utility_.get(); }

  /// Places the object on the bone (Follow's step).
  void FollowBone(Skeleton& skeleton);
  /// Sets the bone's local pose from the object (Override's step).
  void OverrideBone(Skeleton& skeleton);

  void Awake() override;
  void OnDestroy() override;
  static void Reflect(TypeBuilder<BoneFollower>& t);

 private:
  friend class SkeletonUtility;
  Ref<SkeletonUtility> utility_;
  Bone* bone_ = nullptr;
  std::uint64_t boneBuild_ = 0;  // the skeleton build `bone_` belongs to
};

}  // namespace engine
