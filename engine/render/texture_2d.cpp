/*
 * Holds an image's size, format and bytes, and replaces them from encoded data. A load either
 * decodes on the spot or goes to ImageArrivals, whose result comes back through Arrive; both end
 * in TakeImage. pendingLoad_ names the one background load still wanted, so changing it is enough
 * to cancel an older one.
 */
#include "engine/render/texture_2d.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/image_arrivals.h"
#include "engine/render/image_decoder.h"

namespace engine {
namespace {
int ClampSide(int side) { return std::clamp(side, 1, kMaxImageDimension); }
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(ClampSide(width)), height_(ClampSide(height)), format_(format) {
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                 static_cast<std::size_t>(BytesPerPixel(format_)));
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
  if (destroyed()) return false;
  auto image = DecodeImage(bytes);
  if (!image) return false;
  // Cleared only once decoding has worked, so bad bytes do not cancel a background load, while
  // good ones cannot be overwritten by it later.
  pendingLoad_ = 0;
  pixelsFailed_ = false;
  TakeImage(*image);
  return true;
}

bool Texture2D::LoadImageAsync(std::span<const std::uint8_t> bytes) {
  ImageArrivals* arrivals = ImageArrivals::Current();
  if (arrivals == nullptr) return LoadImage(bytes);
  if (destroyed()) return false;
  const auto size = ImageSize(bytes);
  if (!size || !AcceptImageSize(size->first, size->second)) return false;
  width_ = size->first;
  height_ = size->second;
  format_ = TextureFormat::RGBA32;
  // Empty stands for blank; pixelData() creates the zeros on demand.
  pixels_.clear();
  ++version_;
  // Numbers start at 1, leaving 0 for none. If loads 1 and 2 are asked in turn, the arrival of 1
  // no longer matches and is dropped.
  pendingLoad_ = ++loads_;
  pixelsFailed_ = false;
  // The bytes are copied because the caller's span need not outlive this call.
  arrivals->Ask(*this, pendingLoad_, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  return true;
}

std::span<const std::uint8_t> Texture2D::pixelData() const {
  // Only a blank texture has no pixels while it lives (a side is at least 1).
  if (pixels_.empty() && !destroyed()) {
    // A 2 x 3 RGBA32 texture gets 24 bytes here. The returned span points into pixels_, so a later
    // load invalidates it.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                       static_cast<std::size_t>(BytesPerPixel(format_)),
                   0);
  }
  return pixels_;
}

void Texture2D::Arrive(std::uint64_t load, std::optional<DecodedImage>& image) {
  if (load != pendingLoad_ || destroyed()) return;
  pendingLoad_ = 0;
  if (!image) {
    pixelsFailed_ = true;
    LogWarning("Image of texture '{}' could not be decoded; it stays blank", name());
    return;
  }
  TakeImage(*image);
}

void Texture2D::TakeImage(DecodedImage& image) {
  width_ = image.width;
  height_ = image.height;
  format_ = image.channels == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24;
  // Moves the bytes out, leaving the caller's image spent.
  pixels_ = std::move(image.pixels);
  ++version_;
}

void Texture2D::Destroy() {
  if (destroyed()) return;
  pixels_ = {};
  // An arrival still under way then finds no match.
  pendingLoad_ = 0;
  MarkDead();
}

int Texture2D::BytesPerPixel(TextureFormat format) {
  switch (format) {
    case TextureFormat::Alpha8:
      return 1;
    case TextureFormat::RGB24:
      return 3;
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
      return 4;
  }
  return 4;
}

void Destroy(Texture2D* texture) {
  if (texture != nullptr) texture->Destroy();
}

}  // namespace engine
