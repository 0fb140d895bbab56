#pragma once

// Texture2D: an image in memory. Textures are engine Objects shared by
// std::shared_ptr between the sprites, materials and images that use them;
// whoever only looks at one (a draw-list entry) keeps a Ref. Destroying a
// texture frees its pixels at once and makes every use of it draw nothing.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/object.h"

namespace engine {

enum class TextureFormat { Alpha8, RGB24, RGBA32, ARGB32 };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

class Texture2D : public Object {
 public:
  /// A texture of the given size (clamped to 1..8192 per side), all pixels 0.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
  ~Texture2D() override = default;

  /// Pixels across.
  int width() const { return width_; }
  /// Pixels down.
  int height() const { return height_; }
  /// Pixel layout of pixelData(); default RGBA32.
  TextureFormat format() const { return format_; }
  /// Sampling between texels; default Bilinear.
  FilterMode filterMode() const { return filterMode_; }
  void set_filterMode(FilterMode mode) { filterMode_ = mode; }
  /// Addressing outside 0..1; default Repeat.
  TextureWrapMode wrapMode() const { return wrapMode_; }
  void set_wrapMode(TextureWrapMode mode) { wrapMode_ = mode; }
  /// Raw pixels, rows top to bottom (empty once destroyed).
  std::span<const std::uint8_t> pixelData() const { return pixels_; }

  /// Replaces size and pixels by a decoded PNG (becomes RGBA32) or JPEG
  /// (becomes RGB24). False, with the texture unchanged, for bytes that do
  /// not decode, images over 8192 pixels a side, or a destroyed texture.
  bool LoadImage(std::span<const std::uint8_t> bytes);
  /// Marks the pixels as changed: a window's back end uploads them again
  /// before it next draws the texture.
  void Apply() { ++version_; }
  /// Counts changes of size or pixels (loads and Apply calls).
  std::uint64_t version() const { return version_; }

  /// Frees the pixels; the texture reads as destroyed and draws nothing.
  void Destroy();
  bool destroyed() const { return life()->object == nullptr; }

  /// Bytes per pixel of a format.
  static int BytesPerPixel(TextureFormat format);

 private:
  int width_;
  int height_;
  TextureFormat format_;
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 0;
};

/// Whether a texture is there to draw: set and not destroyed.
inline bool Drawable(const std::shared_ptr<Texture2D>& texture) { return texture && !texture->destroyed(); }

/// Destroys a texture at once (engine::Destroy of other objects is
/// deferred to the end of the frame; textures belong to no scene).
void Destroy(Texture2D* texture);
inline void Destroy(const std::shared_ptr<Texture2D>& texture) { Destroy(texture.get()); }

}  // namespace engine
