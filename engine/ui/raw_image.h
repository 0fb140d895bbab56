#pragma once

// RawImage: a texture (or part of one) stretched over its rect.

#include <memory>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace engine {

class Texture2D;

class RawImage : public Graphic {
 public:
  /// The texture drawn; none draws the colour alone.
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  void set_texture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
  /// Part of the texture shown, normalised; default the whole (0, 0, 1, 1).
  Rect uvRect() const { return uvRect_; }
  void set_uvRect(Rect r) { uvRect_ = r; }

  static void Reflect(TypeBuilder<RawImage>& t);

 protected:
  /// Nothing when the texture was destroyed.
  bool DescribeContent(DrawEntry& entry) const override;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
