#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  if (!sprite_) return {transform()->position(), {}};
  Bounds local = sprite_->bounds();
  if (flipX_) local.center.x = -local.center.x;
  if (flipY_) local.center.y = -local.center.y;
  return ToWorld(local);
}

bool SpriteRenderer::DescribeContent(DrawEntry& entry) const {
  if (!sprite_ || !Drawable(sprite_->texture())) return false;
  entry.texture = sprite_->texture().get();
  entry.color = color_;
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
