/*
 * Draws a chosen part of a texture across the element's rect.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/texture_2d.h"

namespace engine {

bool RawImage::DescribeContent(DrawEntry& entry) const {
  // Only a texture that is set but destroyed stops drawing; with none, entry.texture becomes null
  // and the quad is still appended.
  if (texture_ && texture_->destroyed()) return false;
  entry.texture = texture_.get();
  AppendRectQuad(entry, uvRect_);
  return true;
}

void RawImage::Reflect(TypeBuilder<RawImage>& t) {
  t.Base<Graphic>()
      .Field("texture", &RawImage::texture_, "the texture drawn, by content path")
      .Field("uvRect", &RawImage::uvRect_, "part of the texture shown; default (0, 0, 1, 1)");
}

PIMBLE_REGISTER_COMPONENT(RawImage);

}  // namespace engine
