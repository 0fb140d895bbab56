#pragma once

// Graphic: a UI element that draws inside its canvas: colour, whether the
// pointer can hit it, and its entry in the draw list (sorted by its
// canvas's layer and order, then scene order; screen-space overlays after
// the world). Its alpha includes the canvas groups above it.

#include "engine/animator/animated_alpha.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/draw_entry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_ancestry.h"

namespace engine {

class Canvas;

class Graphic : public Component, public IDrawable, public IAnimatedAlpha {
 public:
  /// Tint; default white.
  Color color() const { return color_; }
  /// Animator alpha curves set the colour's alpha.
  void SetAnimatedAlpha(float alpha) override { color_.a = alpha; }
  void set_color(Color c) { color_ = c; }
  /// Whether the pointer can hit it; default true.
  bool raycastTarget() const { return raycastTarget_; }
  void set_raycastTarget(bool value) { raycastTarget_ = value; }

  /// The nearest enabled canvas at or above it; null outside any.
  Canvas* canvas() const;
  /// Its rect; null when the object has a plain transform.
  RectTransform* rectTransform() const;
  /// The colour as drawn: alpha multiplied by the canvas groups above.
  Color drawnColor() const;
  /// Whether a screen point (pixels) falls inside its rect, and where in
  /// world space.
  bool ContainsScreenPoint(Vector2 screen, Vector3* world = nullptr) const;
  /// Appends its rect as one quad of the drawn colour showing `uv` of the
  /// texture (normalised, lower-left origin); nothing on a plain transform.
  void AppendRectQuad(DrawEntry& entry, Rect uv) const;

  bool Describe(DrawEntry& entry) const final;

  static void Reflect(TypeBuilder<Graphic>& t);

 protected:
  /// The texture of the item; false when it draws nothing this frame.
  virtual bool DescribeContent(DrawEntry& entry) const = 0;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  mutable CachedUiAncestry ancestry_;  // drawn every frame: no walk up the tree
  mutable CachedRectTransform rect_;   // nor a type check of the transform
};

}  // namespace engine
