#pragma once

// SpriteRenderer: draws a sprite at its object, tinted and optionally
// mirrored about the pivot.

#include <memory>

#include "engine/animator/animated_alpha.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class Sprite;

/// How the sprite fills the renderer; only the sprite's own size is used.
enum class SpriteDrawMode { Simple };

class SpriteRenderer : public Renderer, public IAnimatedAlpha {
 public:
  /// The sprite drawn; none draws nothing.
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  /// Tint multiplied with the sprite; default white.
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  /// Animator alpha curves set the colour's alpha.
  void SetAnimatedAlpha(float alpha) override { color_.a = alpha; }
  /// Mirrors about the pivot along x; default false.
  bool flipX() const { return flipX_; }
  void set_flipX(bool value) { flipX_ = value; }
  /// Mirrors about the pivot along y; default false.
  bool flipY() const { return flipY_; }
  void set_flipY(bool value) { flipY_ = value; }
  SpriteDrawMode drawMode() const { return SpriteDrawMode::Simple; }

  /// The sprite's box as placed and flipped; a zero box at the object
  /// without a sprite.
  Bounds bounds() const override;

  static void Reflect(TypeBuilder<SpriteRenderer>& t);

 protected:
  bool DescribeContent(DrawEntry& entry) const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
