/*
 * Copies one bone's pose to this object's RectTransform in each LateUpdate. Initialize caches the
 * graphic's transform, notes whether it is this object's parent, and looks the bone up by name.
 * LateUpdate calls it again while the graphic is not usable, and drops the bone pointer when the
 * build count has changed. The cached parent test then chooses between writing local values
 * directly and converting through world space.
 */
#include "game/presentation/bone_follower_graphic_multi_object.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/rect_transform.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(BoneFollowerGraphicMultiObject);

void BoneFollowerGraphicMultiObject::Reflect(engine::TypeBuilder<BoneFollowerGraphicMultiObject>& t) {
  t.Field("skeletonGraphic", &BoneFollowerGraphicMultiObject::skeletonGraphic, "the UI skeleton followed")
      .Field("initializeOnAwake", &BoneFollowerGraphicMultiObject::initializeOnAwake,
             "initialise at creation")
      .Field("boneName", &BoneFollowerGraphicMultiObject::boneName, "the bone")
      .Field("followBoneRotation", &BoneFollowerGraphicMultiObject::followBoneRotation, "turn with the bone")
      .Field("followSkeletonFlip", &BoneFollowerGraphicMultiObject::followSkeletonFlip,
             "flip with the skeleton")
      .Field("followLocalScale", &BoneFollowerGraphicMultiObject::followLocalScale, "scale with the bone")
      .Field("followZPosition", &BoneFollowerGraphicMultiObject::followZPosition, "take the bone's depth");
}

void BoneFollowerGraphicMultiObject::Awake() {
  if (initializeOnAwake) Initialize();
}

void BoneFollowerGraphicMultiObject::SetSkeletonGraphic(engine::SkeletonGraphic* graphic) {
  skeletonGraphic = graphic;
  Initialize();
}

void BoneFollowerGraphicMultiObject::Initialize() {
  // Cleared before the tests, so a failed initialisation keeps no pointer into an earlier
  // skeleton.
  bone = nullptr;
  engine::SkeletonGraphic* graphic = skeletonGraphic.get();
  if (graphic == nullptr || !graphic->valid()) {
    valid = false;
    return;
  }
  valid = true;
  skeletonTransform = graphic->transform();
  // Tested only here: after this object is moved to another parent, Initialize must run again for
  // LateUpdate to take the right branch.
  skeletonTransformIsParent = transform()->parent() == skeletonTransform;
  if (!boneName.empty()) {
    bone = graphic->skeleton()->FindBone(boneName);
    boneBuild = graphic->buildCount();
  }
}

bool BoneFollowerGraphicMultiObject::SetBone(const std::string& name) {
  engine::SkeletonGraphic* graphic = skeletonGraphic.get();
  engine::Skeleton* skeleton = graphic != nullptr ? graphic->skeleton() : nullptr;
  // A failed search drops the previous bone but leaves boneName alone, so the next LateUpdate
  // looks for the old name again.
  bone = skeleton != nullptr ? skeleton->FindBone(name) : nullptr;
  if (bone != nullptr) {
    boneName = name;
    boneBuild = graphic->buildCount();
    return true;
  }
  engine::LogError("Bone not found: {} ({})", name, gameObject()->name());
  return false;
}

void BoneFollowerGraphicMultiObject::LateUpdate() {
  engine::SkeletonGraphic* graphic = skeletonGraphic.get();
  if (!valid || graphic == nullptr || !graphic->valid()) {
    // This frame only initialises; the pose is applied from the next LateUpdate on.
    Initialize();
    return;
  }
  if (bone != nullptr && boneBuild != graphic->buildCount()) bone = nullptr;  // rebuilt: find it again
  if (bone == nullptr) {
    if (boneName.empty() || !SetBone(boneName)) return;
  }
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (rect == nullptr) return;
  const float u = graphic->pixelsPerUnit();
  // Skeleton units become canvas pixels: at 100 pixels per unit a worldX of 1.5 gives x = 150.
  const float x = u * bone->worldX();
  const float y = u * bone->worldY();

  if (skeletonTransformIsParent) {
    rect->set_localPosition({x, y, followZPosition ? 0.0f : rect->localPosition().z});
    if (followBoneRotation) rect->set_localEulerAngles({0.0f, 0.0f, bone->WorldRotationX()});
  } else {
    engine::Vector3 target = skeletonTransform->TransformPoint({x, y, 0.0f});
    if (!followZPosition) target.z = rect->position().z;
    float angle = bone->WorldRotationX();
    if (engine::Transform* parent = rect->parent()) {
      const engine::Matrix4x4 m = parent->localToWorldMatrix();
      // The sign of the 2x2 determinant shows mirroring in the plane: a parent scaled (-1, 1)
      // gives -1 * 1 - 0 = -1, so an angle of 30 becomes -30.
      if (m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0] < 0.0f) angle = -angle;  // a mirrored parent
    }
    rect->set_position(target);
    if (followBoneRotation) {
      const engine::Vector3 e = skeletonTransform->eulerAngles();
      rect->set_eulerAngles({e.x, e.y, e.z + angle});
    }
  }

  // The scale is written each time, so with both scale options off it is reset to one.
  engine::Vector3 scale =
      followLocalScale ? engine::Vector3{bone->scaleX, bone->scaleY, 1.0f} : engine::Vector3::One();
  if (followSkeletonFlip) {
    const engine::Skeleton& skeleton = bone->skeleton();
    // Only one negative axis counts as a flip: (-1, 1) gives -1 and negates y, while (-1, -1)
    // gives 1 and changes nothing.
    if (skeleton.scaleX * skeleton.scaleY < 0.0f) scale.y = -scale.y;
  }
  rect->set_localScale(scale);
}

}  // namespace game
