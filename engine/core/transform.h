#pragma once

// Transform: an object's place in the hierarchy and in the plane. Local
// position, Euler rotation (degrees) and scale compose parent to child;
// world values are derived on request. Rotations about x and y are carried
// (a flip by 180 degrees about y is common) but decomposition back into
// local values assumes the 2D case: rotation about z and per-axis scale.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Transform : public Component {
 public:
  ~Transform() override;

  Vector3 localPosition() const { return localPosition_; }
  void set_localPosition(Vector3 p) { localPosition_ = p; }
  /// Local Euler angles in degrees.
  Vector3 localEulerAngles() const { return localEuler_; }
  void set_localEulerAngles(Vector3 e) { localEuler_ = e; }
  Vector3 localScale() const { return localScale_; }
  void set_localScale(Vector3 s) { localScale_ = s; }

  Vector3 position() const;
  void set_position(Vector3 world);
  /// World rotation about z in degrees.
  float rotationZ() const;
  void set_rotationZ(float worldDegrees);
  /// World Euler angles: x and y summed up the chain, z from the matrix.
  Vector3 eulerAngles() const;
  void set_eulerAngles(Vector3 world);
  /// Approximate world scale (product of local scales up the chain).
  Vector3 lossyScale() const;

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformVector(Vector3 local) const;

  Transform* parent() const { return parent_; }
  /// Re-parents; with `worldPositionStays` the world placement is kept,
  /// otherwise the local values are. Null makes the object a root.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  Transform* GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
  }
  const std::vector<Transform*>& children() const { return children_; }
  /// First direct child with exactly this name; a path with '/' walks down.
  Transform* Find(std::string_view path) const;
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;
  Transform* root();

 protected:
  /// Copies placement and hierarchy from a transform this one replaces.
  void TakeOver(Transform& old);

 private:
  friend class GameObject;
  friend class SceneBuilder;
  friend class World;
  void Detach();

  Vector3 localPosition_{};
  Vector3 localEuler_{};
  Vector3 localScale_ = Vector3::One();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
