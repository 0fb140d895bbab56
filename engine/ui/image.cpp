#include "engine/ui/image.h"

#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"

namespace engine {

bool Image::DescribeContent(DrawEntry& entry) const {
  if (!sprite_) return true;
  if (!Drawable(sprite_->texture())) return false;
  entry.texture = sprite_->texture().get();
  return true;
}

void Image::Reflect(TypeBuilder<Image>& t) {
  t.Base<Graphic>().Field("sprite", &Image::sprite_, "the sprite drawn, by content path");
}

PIMBLE_REGISTER_COMPONENT(Image);

}  // namespace engine
