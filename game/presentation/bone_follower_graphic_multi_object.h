#pragma once

// BoneFollowerGraphicMultiObject: keeps a UI object on one bone of a UI
// skeleton graphic, after the regular updates of each frame: placed at the
// bone (in canvas pixels), optionally turned and scaled with it and
// flipped with the skeleton.

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace engine {
class Bone;
class Transform;
}  // namespace engine

namespace game {

class BoneFollowerGraphicMultiObject : public engine::Component, public engine::ILateUpdate {
 public:
  engine::Ref<engine::SkeletonGraphic> skeletonGraphic;  ///< the graphic whose bone is followed
  bool initializeOnAwake = true;                         ///< Initialize at creation
  std::string boneName;                                  ///< the bone
  bool followBoneRotation = true;                        ///< turn with the bone
  bool followSkeletonFlip = true;                        ///< flip with the skeleton
  bool followLocalScale = false;                         ///< scale with the bone
  bool followZPosition = true;                           ///< take the bone's depth (0)

  engine::SkeletonGraphic* SkeletonGraphic() const { return skeletonGraphic.get(); }
  /// Sets the graphic and initialises again.
  void SetSkeletonGraphic(engine::SkeletonGraphic* graphic);
  /// Forgets the bone and takes the graphic's state; invalid without a
  /// built graphic (tried again each frame).
  void Initialize();
  /// Finds the bone; logs "Bone not found: <name>" and answers false when
  /// the skeleton has none.
  bool SetBone(const std::string& name);

  void Awake() override;
  void LateUpdate() override;

  static void Reflect(engine::TypeBuilder<BoneFollowerGraphicMultiObject>& t);

 private:
  engine::Bone* bone = nullptr;
  std::uint64_t boneBuild = 0;  // the graphic's build `bone` belongs to
  engine::Transform* skeletonTransform = nullptr;
  bool skeletonTransformIsParent = false;
  bool valid = false;
};

}  // namespace game
