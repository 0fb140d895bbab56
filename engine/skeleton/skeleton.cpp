/*
 * Keeps a poseable copy of shared skeleton data and works out where its attachments land. Setup
 * data fills the local values of bones and the colour and attachment of slots;
 * UpdateWorldTransform then turns local values into the matrices that LocalToWorld, WorldToLocal
 * and RegionCorners read, so a changed pose shows there only after that call. Bones, slots and the
 * active skin hold raw pointers into the SkeletonData, which data_ keeps alive.
 */
#include "engine/skeleton/skeleton.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

// The angle is that of the x axis (a, c), so mirroring reads as rotation: an unrotated root under
// skeleton scaleX -1 has a = -1, c = 0 and gives 180.
float Bone::WorldRotationX() const { return std::atan2(c_, a_) * kRad2Deg; }
float Bone::WorldScaleX() const { return std::sqrt(a_ * a_ + c_ * c_); }
float Bone::WorldScaleY() const { return std::sqrt(b_ * b_ + d_ * d_); }

Vector2 Bone::LocalToWorld(Vector2 local) const {
  return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_};
}

Vector2 Bone::WorldToLocal(Vector2 world) const {
  const float det = a_ * d_ - b_ * c_;
  // A determinant of 0 means the axes have collapsed, for example through a scale of 0, and no
  // inverse exists to divide by.
  if (det == 0.0f) return {};
  const float dx = world.x - worldX_;
  const float dy = world.y - worldY_;
  return {(d_ * dx - b_ * dy) / det, (a_ * dy - c_ * dx) / det};
}

void Bone::SetToSetupPose() {
  x = data_->x;
  y = data_->y;
  rotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
}

void Bone::UpdateWorldTransform() {
  const float r = rotation * kDeg2Rad;
  const float cs = std::cos(r);
  const float sn = std::sin(r);
  const float la = cs * scaleX;
  const float lb = -sn * scaleY;
  const float lc = sn * scaleX;
  const float ld = cs * scaleY;
  // A root takes the skeleton's scale as its parent matrix, so a flip reaches descendants through
  // the product. For a root at scale 1 rotated 90 degrees, lb is -1; with skeleton scaleX -1, b
  // becomes -1 * -1 = 1.
  float pa = skeleton_->scaleX, pb = 0.0f, pc = 0.0f, pd = skeleton_->scaleY, px = 0.0f, py = 0.0f;
  if (parent_ != nullptr) {
    pa = parent_->a_;
    pb = parent_->b_;
    pc = parent_->c_;
    pd = parent_->d_;
    px = parent_->worldX_;
    py = parent_->worldY_;
  }
  a_ = pa * la + pb * lc;
  b_ = pa * lb + pb * ld;
  c_ = pc * la + pd * lc;
  d_ = pc * lb + pd * ld;
  worldX_ = pa * x + pb * y + px;
  worldY_ = pc * x + pd * y + py;
}

void Slot::SetToSetupPose() {
  color = data_->color;
  attachment_ =
      data_->attachment.empty() ? nullptr : bone_->skeleton().GetAttachment(data_->index, data_->attachment);
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  bones_.reserve(data_->bones.size());
  for (const BoneData& bd : data_->bones) bones_.emplace_back(bd, *this);
  // Links are made once bones_ has its final size. parent_, children_ and each Slot's bone_ point
  // into that vector, so adding or removing bones later can leave them dangling.
  for (Bone& bone : bones_) {
    if (bone.data().parent >= 0) {
      bone.parent_ = &bones_[static_cast<std::size_t>(bone.data().parent)];
      bone.parent_->children_.push_back(&bone);
    }
  }
  slots_.reserve(data_->slots.size());
  for (const SlotData& sd : data_->slots) slots_.emplace_back(sd, bones_[static_cast<std::size_t>(sd.bone)]);
  // skin_ is still null here, so setup attachments resolve against the default skin alone.
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  for (Bone& b : bones_) {
    if (b.name() == name) return &b;
  }
  return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
  for (Slot& s : slots_) {
    if (s.name() == name) return &s;
  }
  return nullptr;
}

bool Skeleton::SetSkin(std::string_view name) {
  const Skin* next = data_->FindSkin(name);
  if (next == nullptr) {
    LogWarning("skeleton '{}': no skin named '{}'", data_->name, name);
    return false;
  }
  SetSkin(next);
  return true;
}

void Skeleton::SetSkin(const Skin* next) {
  if (next == skin_) return;
  for (Slot& slot : slots_) {
    const RegionAttachment* shown = slot.attachment();
    if (shown == nullptr) continue;
    // Only attachments that came from the old skin are swapped.
    if (skin_ != nullptr && skin_->Find(slot.data().index, shown->name) == shown) {
      // A name the new skin lacks, or a null skin, empties the slot; the default skin is not
      // consulted here.
      slot.set_attachment(next != nullptr ? next->Find(slot.data().index, shown->name) : nullptr);
    }
  }
  // Coming from no skin, a slot takes its setup attachment wherever the new skin has it, even if
  // it was showing something else or nothing.
  if (skin_ == nullptr && next != nullptr) {
    for (Slot& slot : slots_) {
      if (slot.data().attachment.empty()) continue;
      if (const RegionAttachment* a = next->Find(slot.data().index, slot.data().attachment))
        slot.set_attachment(a);
    }
  }
  skin_ = next;
}

const RegionAttachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
  if (skin_ != nullptr) {
    if (const RegionAttachment* a = skin_->Find(slot, name)) return a;
  }
  const Skin* def = data_->DefaultSkin();
  return def != nullptr ? def->Find(slot, name) : nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachment) {
  Slot* slot = FindSlot(slotName);
  if (slot == nullptr) return false;
  if (attachment.empty()) {
    slot->set_attachment(nullptr);
    return true;
  }
  const RegionAttachment* a = GetAttachment(slot->data().index, attachment);
  if (a == nullptr) return false;
  slot->set_attachment(a);
  return true;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& s : slots_) s.SetToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
  for (Bone& b : bones_) b.UpdateWorldTransform();
}

std::array<float, 8> Skeleton::RegionCorners(const Slot& slot) {
  std::array<float, 8> out{};
  const RegionAttachment* a = slot.attachment();
  if (a == nullptr) return out;
  const float r = a->rotation * kDeg2Rad;
  const float cs = std::cos(r);
  const float sn = std::sin(r);
  const float hw = a->width * a->scaleX / 2.0f;
  const float hh = a->height * a->scaleY / 2.0f;
  // With width 4, height 2, scale 1, rotation 90 and offset (10, 0), the first corner (-2, -1)
  // turns to about (1, -2) and lands at (11, -2) before the bone transform.
  const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  for (std::size_t i = 0; i < 4; ++i) {
    const Vector2 local{a->x + corners[i][0] * cs - corners[i][1] * sn,
                        a->y + corners[i][0] * sn + corners[i][1] * cs};
    const Vector2 w = slot.bone().LocalToWorld(local);
    out[i * 2] = w.x;
    out[i * 2 + 1] = w.y;
  }
  return out;
}

}  // namespace engine
