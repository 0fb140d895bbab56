/*
 * Draws a sprite's part of its texture across the element's rect, or a plain coloured quad when no
 * sprite is set.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_geometry.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"

namespace engine {

bool Image::DescribeContent(DrawEntry& entry) const {
  if (!sprite_) {
    AppendRectQuad(entry, {0.0f, 0.0f, 1.0f, 1.0f});
    return true;
  }
  // Tested before the dereference below; false keeps the image out of this frame's draw list.
  if (!Drawable(sprite_->texture())) return false;
  const Texture2D& texture = *sprite_->texture();
  entry.texture = sprite_->texture().get();
  // The sprite's rect is scaled by the texture size to give the uv.
  AppendRectQuad(entry, NormalisedRect(sprite_->rect(), static_cast<float>(texture.width()),
                                       static_cast<float>(texture.height())));
  return true;
}

void Image::Reflect(TypeBuilder<Image>& t) {
  t.Base<Graphic>().Field("sprite", &Image::sprite_, "the sprite drawn, by content path");
}

PIMBLE_REGISTER_COMPONENT(Image);

}  // namespace engine
