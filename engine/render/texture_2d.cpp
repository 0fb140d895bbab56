#include "engine/render/texture_2d.h"

#include <algorithm>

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
  width_ = image->width;
  height_ = image->height;
  format_ = image->channels == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24;
  pixels_ = std::move(image->pixels);
  ++version_;
  return true;
}

void Texture2D::Destroy() {
  if (destroyed()) return;
  pixels_ = {};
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
