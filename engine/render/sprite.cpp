/*
 * Validates a requested cut of a texture, builds the shared sprite from it, and derives the
 * sprite's box in world units. The checks sit in Create alone. The public constructor stores its
 * arguments as given, so bounds() depends on a non-zero scale from whoever calls it directly.
 */
#include "engine/render/sprite.h"

#include "engine/core/log.h"
#include "engine/render/texture_2d.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteMeshType meshType) {
  if (!Drawable(texture)) {
    LogWarning("Sprite::Create: no texture");
    return nullptr;
  }
  const auto w = static_cast<float>(texture->width());
  const auto h = static_cast<float>(texture->height());
  if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 || rect.xMax() > w || rect.yMax() > h) {
    LogWarning("Sprite::Create: rect ({}, {}, {}, {}) is not inside texture '{}' of {} x {}", rect.x, rect.y,
               rect.width, rect.height, texture->name(), w, h);
    return nullptr;
  }
  // The negated test also refuses NaN, which a plain "<= 0" would let through.
  if (!(pixelsPerUnit > 0)) {
    LogWarning("Sprite::Create: pixels per unit {} is not above 0", pixelsPerUnit);
    return nullptr;
  }
  // The pointer is copied rather than moved because the texture's name is still read below.
  auto sprite = std::make_shared<Sprite>(texture, rect, pivot, pixelsPerUnit, meshType);
  sprite->set_name(texture->name());
  return sprite;
}

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               SpriteMeshType meshType)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit),
      meshType_(meshType) {}

Bounds Sprite::bounds() const {
  const Vector2 size{rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_};
  // The rect's middle as seen from the pivot: 200 x 100 pixels at 100 per unit gives size (2, 1),
  // and pivot (0, 0) puts the centre at (1, 0.5).
  const Vector2 centre{(0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y};
  return {Vector3(centre), Vector3(size)};
}

}  // namespace engine
