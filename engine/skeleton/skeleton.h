#pragma once

// Skeleton: one posable instance of SkeletonData: bones with a writable
// local pose and derived world transforms (in skeleton space, y up), slots
// with colour and attachment, the active skin. Bones are kept in data
// order, so parents are always updated before their children.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class Skeleton;

class Bone {
 public:
  Bone(const BoneData& data, Skeleton& skeleton) : data_(&data), skeleton_(&skeleton) {}

  const BoneData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone* parent() const { return parent_; }
  /// Child bones in data order.
  const std::vector<Bone*>& children() const { return children_; }
  Skeleton& skeleton() const { return *skeleton_; }

  // Local pose, writable; the world values follow at the next world update.
  float x = 0.0f;         ///< local x
  float y = 0.0f;         ///< local y
  float rotation = 0.0f;  ///< local rotation, degrees
  float scaleX = 1.0f;    ///< local scale x
  float scaleY = 1.0f;    ///< local scale y

  /// World position in skeleton space.
  float worldX() const { return worldX_; }
  float worldY() const { return worldY_; }
  /// World rotation of the bone's x axis, degrees.
  float WorldRotationX() const;
  float WorldScaleX() const;
  float WorldScaleY() const;
  /// The world 2x2 matrix: x axis (a, c), y axis (b, d).
  float a() const { return a_; }
  float b() const { return b_; }
  float c() const { return c_; }
  float d() const { return d_; }

  /// A point in this bone's local space to skeleton space.
  Vector2 LocalToWorld(Vector2 local) const;
  /// A point in skeleton space to this bone's local space.
  Vector2 WorldToLocal(Vector2 world) const;

  void SetToSetupPose();
  /// Recomputes this bone's world transform from its parent's.
  void UpdateWorldTransform();

 private:
  friend class Skeleton;
  const BoneData* data_;
  Skeleton* skeleton_;
  Bone* parent_ = nullptr;
  std::vector<Bone*> children_;
  float a_ = 1.0f, b_ = 0.0f, c_ = 0.0f, d_ = 1.0f;
  float worldX_ = 0.0f, worldY_ = 0.0f;
};

class Slot {
 public:
  Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone) {}

  const SlotData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone& bone() const { return *bone_; }

  Color color;  ///< tint of the slot; alpha 0 hides it

  /// The shown attachment, or null.
  const RegionAttachment* attachment() const { return attachment_; }
  void set_attachment(const RegionAttachment* a) { attachment_ = a; }
  void SetToSetupPose();

 private:
  const SlotData* data_;
  Bone* bone_;
  const RegionAttachment* attachment_ = nullptr;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }
  std::vector<Bone>& bones() { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  Bone* rootBone() { return bones_.empty() ? nullptr : &bones_[0]; }

  Bone* FindBone(std::string_view name);
  /// Slot names may contain '/'; they are matched whole.
  Slot* FindSlot(std::string_view name);

  /// The active skin, or null (then only the default skin is consulted).
  const Skin* skin() const { return skin_; }
  /// Switches skin by name; slots showing an attachment of the old skin
  /// take the new skin's attachment of the same name. Unknown names are
  /// logged and change nothing. Returns whether the skin was found.
  bool SetSkin(std::string_view name);
  void SetSkin(const Skin* skin);
  /// The attachment of that name for a slot: the active skin's, else the
  /// default skin's; null when neither has it.
  const RegionAttachment* GetAttachment(int slot, std::string_view name) const;
  /// Shows the named attachment on the named slot ("" hides); false when
  /// the slot or attachment is unknown.
  bool SetAttachment(std::string_view slot, std::string_view attachment);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  /// Recomputes every bone's world transform (parents first).
  void UpdateWorldTransform();

  float scaleX = 1.0f;  ///< -1 mirrors horizontally
  float scaleY = 1.0f;  ///< -1 mirrors vertically
  Color color;          ///< tint of the whole skeleton

  /// The four corners of a slot's region attachment in skeleton space
  /// (x0, y0, ..., x3, y3: lower-left, lower-right, upper-right, upper-left).
  static std::array<float, 8> RegionCorners(const Slot& slot);

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  const Skin* skin_ = nullptr;
};

}  // namespace engine
