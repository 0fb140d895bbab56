#pragma once

// Sprite: a rectangle of a texture placed around a pivot, with a scale of
// pixels per world unit. A sprite keeps its texture alive.

#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/bounds.h"

namespace engine {

class Texture2D;

/// How a sprite's mesh is cut: to its opaque outline or the whole rect.
/// Headless both draw the rect; the kind is kept for the window mode.
enum class SpriteMeshType { FullRect, Tight };

class Sprite : public Object {
 public:
  /// A sprite over `rect` (pixels, from the texture's lower-left corner) of
  /// `texture`; `pivot` is normalised within the rect ((0.5, 0.5) the
  /// centre). Null, with a log line, for a missing or destroyed texture, a
  /// rect outside the texture or pixels per unit not above 0.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                        float pixelsPerUnit = 100.0f,
                                        SpriteMeshType meshType = SpriteMeshType::Tight);

  /// The texture the sprite cuts from.
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  /// The cut, pixels from the texture's lower-left corner.
  Rect rect() const { return rect_; }
  /// Normalised pivot within the rect.
  Vector2 pivot() const { return pivot_; }
  /// Pivot in pixels from the rect's lower-left corner.
  Vector2 pivotPixels() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
  /// Texture pixels per world unit.
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  SpriteMeshType meshType() const { return meshType_; }
  /// The sprite's extent in its own space, world units, around the pivot.
  Bounds bounds() const;

  Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
         SpriteMeshType meshType);

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  SpriteMeshType meshType_;
};

}  // namespace engine
