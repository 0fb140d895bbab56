/*
 * Turns a sprite, its tint and its flip flags into one textured quad for a draw entry, and reports
 * the matching box. Both paths start in the sprite's own space with the pivot as origin, apply the
 * flips there, and only then place the result through the object's transform. Flipping after
 * placement would mirror about the wrong point.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/draw_geometry.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  if (!sprite_) return {transform()->position(), {}};
  Bounds local = sprite_->bounds();
  // Mirroring about the pivot only moves the centre, say from 1 to -1; the size stays positive.
  if (flipX_) local.center.x = -local.center.x;
  if (flipY_) local.center.y = -local.center.y;
  return ToWorld(local);
}

bool SpriteRenderer::DescribeContent(DrawEntry& entry) const {
  // Tested before the entry is written, so a missing sprite or destroyed texture leaves it
  // untouched.
  if (!sprite_ || !Drawable(sprite_->texture())) return false;
  const Texture2D& texture = *sprite_->texture();
  entry.texture = sprite_->texture().get();
  entry.color = color_;
  // The cut's corners around the pivot, mirrored about it when flipped.
  const Rect cut = sprite_->rect();
  const Vector2 pivot = sprite_->pivotPixels();
  const float perUnit = sprite_->pixelsPerUnit();
  const float sx = flipX_ ? -1.0f : 1.0f;
  const float sy = flipY_ ? -1.0f : 1.0f;
  // With pivot.x 50, cut width 200 and 100 pixels per unit, left is -0.5 and right 1.5. Flipped,
  // they become 0.5 and -1.5: the corners swap sides while the texture rect stays the same, and
  // that mirrors the image.
  const float left = -pivot.x / perUnit * sx;
  const float right = (cut.width - pivot.x) / perUnit * sx;
  const float bottom = -pivot.y / perUnit * sy;
  const float top = (cut.height - pivot.y) / perUnit * sy;
  AppendQuad(entry, {Vector2{left, bottom}, Vector2{right, bottom}, Vector2{right, top}, Vector2{left, top}},
             NormalisedRect(cut, static_cast<float>(texture.width()), static_cast<float>(texture.height())),
             color_);
  TransformPositions(entry, *transform());
  return true;
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
  t.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite_, "the sprite drawn, by content path")
      .Field("color", &SpriteRenderer::color_, "tint; default white")
      .Field("flipX", &SpriteRenderer::flipX_, "mirror along x; default false")
      .Field("flipY", &SpriteRenderer::flipY_, "mirror along y; default false");
}

PIMBLE_REGISTER_COMPONENT(SpriteRenderer);

}  // namespace engine
