/*
 * Converts poses between a bone and an object through 2D affine maps, in either direction. Both
 * directions go through world space: the skeleton component's matrix links the skeleton to the
 * world, and the parent's inverse gives the local pose. Bone positions are in skeleton units and
 * are scaled on the way; the axes are not.
 */
#include "engine/skeleton/bone_follower.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_component.h"
#include "engine/skeleton/skeleton_utility.h"

namespace engine {

PIMBLE_REGISTER_COMPONENT(BoneFollower);

namespace {

/// A 2D affine map: x axis (a, c), y axis (b, d), origin (x, y).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;

  // The matrix is indexed column first, with the translation in column 3; z is dropped.
  static Affine2 Of(const Matrix4x4& m) {
    return {m.m[0][0], m.m[1][0], m.m[0][1], m.m[1][1], m.m[3][0], m.m[3][1]};
  }
  // The right-hand map is applied first, so parent * child gives the child in the parent's outer
  // space.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d,     c * o.a + d * o.c,
            c * o.b + d * o.d, a * o.x + b * o.y + x, c * o.x + d * o.y + y};
  }
  // A map squashed to zero area has no inverse; identity stands in and avoids dividing by 0.
  Affine2 Inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * x + ib * y), -(ic * x + id * y)};
  }
  float Rotation() const { return std::atan2(c, a) * kRad2Deg; }
  float ScaleX() const { return std::sqrt(a * a + c * c); }
  // The determinant keeps the sign, so mirroring shows up here: a = -1, d = 1 reads as rotation
  // 180, ScaleX 1, ScaleY -1.
  float ScaleY() const {
    const float sx = ScaleX();
    return sx == 0.0f ? 0.0f : (a * d - b * c) / sx;
  }
};

Affine2 BoneWorld(const Bone& bone, float u) {
  return {bone.a(), bone.b(), bone.c(), bone.d(), bone.worldX() * u, bone.worldY() * u};
}

/// The bone's parent space in skeleton units (the skeleton's flip for the root).
Affine2 ParentWorld(const Bone& bone) {
  if (const Bone* p = bone.parent()) return {p->a(), p->b(), p->c(), p->d(), p->worldX(), p->worldY()};
  return {bone.skeleton().scaleX, 0, 0, bone.skeleton().scaleY, 0, 0};
}

}  // namespace

void BoneFollower::Reflect(TypeBuilder<BoneFollower>& t) {
  t.Field("boneName", &BoneFollower::boneName, "the bone, by name")
      .Field("mode", &BoneFollower::mode, "Follow: the object follows; Override: the object drives the bone")
      .Field("position", &BoneFollower::position, "follow or drive the position")
      .Field("rotation", &BoneFollower::rotation, "follow or drive the rotation")
      .Field("scale", &BoneFollower::scale, "follow or drive the scale");
}

void BoneFollower::Awake() {
  if (utility_) return;
  if (auto* u = gameObject()->GetComponentInParent<SkeletonUtility>()) u->Register(*this);
}

void BoneFollower::OnDestroy() { utility_.reset(); }

// The build count is compared first because after a rebuild the cached pointer may dangle and its
// name must not be read. A name that was not found is looked up again on each call.
Bone* BoneFollower::bone() {
  SkeletonUtility* u = utility_.get();
  SkeletonComponent* sc = u != nullptr ? u->skeletonComponent() : nullptr;
  Skeleton* sk = sc != nullptr ? sc->skeleton() : nullptr;
  if (sk == nullptr) return nullptr;
  if (boneBuild_ != sc->buildCount() || bone_ == nullptr || bone_->name() != boneName) {
    bone_ = sk->FindBone(boneName);
    boneBuild_ = sc->buildCount();
  }
  return bone_;
}

void BoneFollower::FollowBone(Skeleton& skeleton) {
  Bone* b = bone();
  SkeletonComponent* sc = utility_ ? utility_->skeletonComponent() : nullptr;
  if (b == nullptr || sc == nullptr || &b->skeleton() != &skeleton) return;
  Transform* t = transform();
  // For example, unrotated: a bone at x 200 with 0.01 per unit and the component at 5 is at world
  // x 7; under a parent at 4 the local x is 3.
  const Affine2 world =
      Affine2::Of(sc->transform()->localToWorldMatrix()) * BoneWorld(*b, sc->unitsToTransform());
  const Affine2 parent = t->parent() != nullptr ? Affine2::Of(t->parent()->localToWorldMatrix()) : Affine2{};
  const Affine2 local = parent.Inverse() * world;
  if (position) {
    const Vector3 p = t->localPosition();
    t->set_localPosition({local.x, local.y, p.z});
  }
  if (rotation) {
    const Vector3 e = t->localEulerAngles();
    t->set_localEulerAngles({e.x, e.y, local.Rotation()});
  }
  if (scale) t->set_localScale({local.ScaleX(), local.ScaleY(), t->localScale().z});
}

void BoneFollower::OverrideBone(Skeleton& skeleton) {
  Bone* b = bone();
  SkeletonComponent* sc = utility_ ? utility_->skeletonComponent() : nullptr;
  if (b == nullptr || sc == nullptr || &b->skeleton() != &skeleton) return;
  const float u = sc->unitsToTransform();
  Affine2 inSkeleton = Affine2::Of(sc->transform()->localToWorldMatrix()).Inverse() *
                       Affine2::Of(transform()->localToWorldMatrix());
  if (u != 0.0f) {
    inSkeleton.x /= u;
    inSkeleton.y /= u;
  }
  const Affine2 local = ParentWorld(*b).Inverse() * inSkeleton;
  if (position) {
    b->x = local.x;
    b->y = local.y;
  }
  if (rotation) b->rotation = local.Rotation();
  if (scale) {
    b->scaleX = local.ScaleX();
    b->scaleY = local.ScaleY();
  }
}

}  // namespace engine
