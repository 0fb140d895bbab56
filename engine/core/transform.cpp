/*
 * Derives world placement by walking the parent chain on each request. Nothing is cached, so local
 * setters have nothing to invalidate and a world read costs as much as the chain is deep. World
 * setters go the other way, taking the parent's share out and storing local values. The
 * re-parenting and ordering methods keep parent_ and the parent's children_ in agreement and
 * report to the World when an engine is running.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Transform::~Transform() = default;

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 m = Matrix4x4::TRS(localPosition_, localEuler_, localScale_);
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
    // Each ancestor multiplies from the left, so a point passes through the innermost transform
    // first.
    m = Matrix4x4::TRS(p->localPosition_, p->localEuler_, p->localScale_) * m;
  }
  return m;
}

Vector3 Transform::position() const { return localToWorldMatrix().GetTranslation(); }

void Transform::set_position(Vector3 world) {
  localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
}

float Transform::rotationZ() const {
  const Matrix4x4 m = localToWorldMatrix();
  float angle = std::atan2(m.m[0][1], m.m[0][0]) * kRad2Deg;
  // A mirrored chain (one negative scale) reads its angle off the y axis.
  const float det = m.m[0][0] * m.m[1][1] - m.m[1][0] * m.m[0][1];
  // With scale (-1, 1, 1) and no rotation the x axis points to (-1, 0) and would read as 180
  // degrees; the y axis is still (0, 1) and gives 0.
  if (det < 0) angle = std::atan2(-m.m[1][0], m.m[1][1]) * kRad2Deg;
  return WrapAngle360(angle);
}

void Transform::set_rotationZ(float worldDegrees) {
  const float parentZ = parent_ != nullptr ? parent_->rotationZ() : 0.0f;
  // A world angle of 30 under a parent at 350 gives -320, stored as 40.
  localEuler_.z = WrapAngle360(worldDegrees - parentZ);
}

Vector3 Transform::eulerAngles() const {
  Vector3 e = localEuler_;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
    e.x += p->localEuler_.x;
    e.y += p->localEuler_.y;
  }
  return {WrapAngle360(e.x), WrapAngle360(e.y), rotationZ()};
}

void Transform::set_eulerAngles(Vector3 world) {
  Vector3 parentXY{};
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
    parentXY.x += p->localEuler_.x;
    parentXY.y += p->localEuler_.y;
  }
  localEuler_.x = WrapAngle360(world.x - parentXY.x);
  localEuler_.y = WrapAngle360(world.y - parentXY.y);
  // Only z goes through the matrix; x and y are plain sums up the chain, the same way eulerAngles
  // reads them.
  set_rotationZ(world.z);
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
    s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  }
  return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  return worldToLocalMatrix().MultiplyPoint(world);
}

Vector3 Transform::TransformVector(Vector3 local) const { return localToWorldMatrix().MultiplyVector(local); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  // A cycle would make every walk up the parent chain endless.
  if (newParent != nullptr && newParent->IsChildOf(this)) return;  // no cycles
  // The world values have to be read before Detach, while the old chain still defines them.
  const Matrix4x4 world = localToWorldMatrix();
  const Vector3 worldEuler = eulerAngles();
  const Vector3 worldScale = lossyScale();
  Transform* old = parent_;
  Detach();
  parent_ = newParent;
  if (newParent != nullptr) newParent->children_.push_back(this);
  if (worldPositionStays) {
    localPosition_ = newParent != nullptr ? newParent->InverseTransformPoint(world.GetTranslation())
                                          : world.GetTranslation();
    const Vector3 parentScale = newParent != nullptr ? newParent->lossyScale() : Vector3::One();
    // A world scale of 2 under a parent scale of 4 becomes 0.5. A parent axis scaled to 0 cannot
    // be divided out, so that axis takes the world scale as its local one.
    auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
    localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)};
    set_eulerAngles(worldEuler);
  }
  // Comes last because it may activate or deactivate the object, and those callbacks should see
  // the finished links and placement.
  if (Engine::running()) Engine::current().world().OnParentChanged(*gameObject(), old);
}

// Undoes only the link between parent and child; the World's root list is left to the caller.
void Transform::Detach() {
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  parent_ = nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty() && node != nullptr) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    // The first child with the name is taken and there is no backtracking: if it lacks the rest of
    // the path, a later child of the same name is not tried.
    for (Transform* c : node->children_) {
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    }
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this node and gives null rather than the transform itself.
  return const_cast<Transform*>(node == this ? nullptr : node);
}

std::size_t Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) {
    // Roots have no parent list to search, so their order is the World's; an object not in that
    // list gets the list's size.
    const auto& roots = Engine::current().world().roots();
    return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), gameObject()) - roots.begin());
  }
  return static_cast<std::size_t>(std::find(parent_->children_.begin(), parent_->children_.end(), this) -
                                  parent_->children_.begin());
}

// Roots are left where they are. The index counts after removal: in [A, B, C], moving A to 1 gives
// [B, A, C], and an index past the end is clamped to the end.
void Transform::SetSiblingIndex(std::size_t index) {
  if (parent_ == nullptr) return;
  auto& sib = parent_->children_;
  std::erase(sib, this);
  sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(std::min(index, sib.size())), this);
  if (Engine::running()) Engine::current().world().MarkHierarchyChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->children_.size() : 0); }

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return t;
}

void Transform::TakeOver(Transform& old) {
  localPosition_ = old.localPosition_;
  localEuler_ = old.localEuler_;
  localScale_ = old.localScale_;
  parent_ = old.parent_;
  children_ = std::move(old.children_);
  old.children_.clear();
  // Takes the old transform's slot, so the sibling order stays as it was.
  if (parent_ != nullptr) std::replace(parent_->children_.begin(), parent_->children_.end(), &old, this);
  for (Transform* c : children_) c->parent_ = this;
  // The old transform is left without links, so walks from it no longer reach the hierarchy that
  // moved.
  old.parent_ = nullptr;
}

}  // namespace engine
