#pragma once

// Texture2D: an image in memory. Textures are engine Objects shared by
// std::shared_ptr between the sprites, materials and images that use them;
// whoever only looks at one (a draw-list entry) keeps a Ref. Destroying a
// texture frees its pixels at once and makes every use of it draw nothing.
// LoadImageAsync decodes on a worker thread (engine/render/image_arrivals.h):
// the texture takes the image's size at once and its pixels a frame or more
// later, so whatever reads the size (sprite rectangles, native sizes) is
// served at once and only the pixels wait.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct DecodedImage;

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
  std::span<const std::uint8_t> pixelData() const;

  /// Replaces size and pixels by a decoded PNG (becomes RGBA32) or JPEG
  /// (becomes RGB24). False, with the texture unchanged, for bytes that do
  /// not decode, images over 8192 pixels a side, or a destroyed texture.
  bool LoadImage(std::span<const std::uint8_t> bytes);
  /// Like LoadImage, with the pixels decoded off the frame thread: the
  /// header is read now and the texture takes the image's size at once,
  /// blank (RGBA32, every byte 0, so it shows nothing) until its pixels
  /// arrive at a later frame's arrival step, in the order asked. Bytes whose
  /// pixels then fail to decode log a warning and leave the texture blank. A
  /// later load of the texture supersedes one still on its way. False, with
  /// the texture unchanged, as LoadImage for bytes that are not a PNG or JPEG
  /// header, images over the cap or a destroyed texture. With no engine
  /// running it decodes at once.
  bool LoadImageAsync(std::span<const std::uint8_t> bytes);
  /// Whether pixels asked for by LoadImageAsync are still on their way.
  bool pixelsPending() const { return pendingLoad_ != 0; }
  /// Whether the pixels of the last background load arrived undecodable,
  /// leaving the texture blank; cleared by the next load.
  bool pixelsFailed() const { return pixelsFailed_; }
  /// Marks the pixels as changed: a window's back end uploads them again
  /// before it next draws the texture.
  void Apply() { ++version_; }
  /// Counts changes of size or pixels (loads and Apply calls).
  std::uint64_t version() const { return version_; }

  /// Frees the pixels; the texture reads as destroyed and draws nothing.
  void Destroy();

  /// Bytes per pixel of a format.
  static int BytesPerPixel(TextureFormat format);

 private:
  friend class ImageArrivals;
  /// Takes the pixels of background load `load` when that load is still the
  /// pending one; none means they did not decode.
  void Arrive(std::uint64_t load, std::optional<DecodedImage>& image);
  void TakeImage(DecodedImage& image);

  int width_;
  int height_;
  TextureFormat format_;
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
  // Empty while blank after LoadImageAsync: the zeros are written only if
  // something reads them, since most images arrive before anything does.
  mutable std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 0;
  std::uint64_t loads_ = 0;        // background loads asked so far
  std::uint64_t pendingLoad_ = 0;  // the one whose pixels are on their way, or 0
  bool pixelsFailed_ = false;
};

/// Whether a texture is there to draw: set and not destroyed.
inline bool Drawable(const std::shared_ptr<Texture2D>& texture) { return texture && !texture->destroyed(); }

/// Destroys a texture at once (engine::Destroy of other objects is
/// deferred to the end of the frame; textures belong to no scene).
void Destroy(Texture2D* texture);
inline void Destroy(const std::shared_ptr<Texture2D>& texture) { Destroy(texture.get()); }

}  // namespace engine
