#pragma once

// Image: a sprite stretched over its rect (a plain colour without one).

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

class Image : public Graphic {
 public:
  /// The sprite drawn; none draws the colour alone.
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

  static void Reflect(TypeBuilder<Image>& t);

 protected:
  /// Nothing when the sprite's texture was destroyed.
  bool DescribeContent(DrawEntry& entry) const override;

 private:
  std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
