#pragma once

// RectTransform: the transform of UI elements, a rectangle placed inside
// its parent's rectangle. Anchors are points of the parent rect (0..1);
// the anchored position is the offset of this rect's pivot from the
// anchors' reference point; the size is the anchors' span plus sizeDelta.
// The rect keeps the transform's local position in step with these
// values, and takes over a local position set directly (a move tween on
// the plain transform) as a new anchored position when next asked.
// In scene data the placement comes from the fields; "position" gives z.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/reflect/type_registry.h"

namespace engine {

class RectTransform : public Transform {
 public:
  /// Lower-left anchor, normalised in the parent rect; default (0.5, 0.5).
  Vector2 anchorMin() const { return anchorMin_; }
  void set_anchorMin(Vector2 v);
  /// Upper-right anchor, normalised in the parent rect; default (0.5, 0.5).
  Vector2 anchorMax() const { return anchorMax_; }
  void set_anchorMax(Vector2 v);
  /// Pivot's offset from the anchor reference point, parent units.
  Vector2 anchoredPosition() const;
  void set_anchoredPosition(Vector2 v);
  /// Size beyond the anchors' span, parent units; default (100, 100).
  Vector2 sizeDelta() const { return sizeDelta_; }
  void set_sizeDelta(Vector2 v);
  /// Normalised point of the rect its position, rotation and scale act
  /// about; default (0.5, 0.5).
  Vector2 pivot() const { return pivot_; }
  void set_pivot(Vector2 v);

  /// The rect in its own space (the pivot at the origin).
  Rect rect() const;
  /// Corners in its own space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  /// The same corners in world space.
  std::array<Vector3, 4> GetWorldCorners() const;

  /// Re-derives the local position from the parent rect (after a
  /// re-parenting) and does the same for every rect below.
  void Relayout();
  /// Takes in local positions written past the rects of this subtree, so a
  /// change of this rect keeps every anchored position below it.
  void SyncTree() const;

  void Awake() override { Relayout(); }

  static void Reflect(TypeBuilder<RectTransform>& t);

 private:
  Rect ParentRect() const;
  /// The anchors' reference point for the pivot, parent space.
  Vector2 AnchorReference() const;
  /// Adopts a local position written past this class as anchored position.
  void SyncFromLocal() const;
  /// The parent and the children that are rects, found again only after a
  /// hierarchy change: layout and drawing read them without type checks.
  struct RectFamily {
    std::uint64_t version = 0;
    const RectTransform* parent = nullptr;
    std::vector<RectTransform*> children;
  };
  const RectFamily& family() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  mutable Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 pivot_{0.5f, 0.5f};
  mutable Vector2 placedAt_;  // local x, y as last written by Relayout
  mutable bool placed_ = false;
  mutable RectFamily family_;
};

/// An object's transform as a rect (null for a plain one), kept until the
/// hierarchy changes, which replacing a transform does.
class CachedRectTransform {
 public:
  RectTransform* Get(Transform* transform);

 private:
  std::uint64_t version_ = 0;
  RectTransform* rect_ = nullptr;
};

}  // namespace engine
