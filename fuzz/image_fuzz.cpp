// Pictures arrive in bundles and over the network: decode arbitrary bytes.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/log.h"
#include "engine/render/texture_2d.h"

// Turns logging off once, then hands each input to a fresh 1x1 texture and, if LoadImage accepts
// it, checks that the pixel buffer agrees with the size and format the texture reports.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log_detail::Logger().set_level(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Texture2D texture(1, 1);
  if (texture.LoadImage(std::span<const std::uint8_t>(data, size))) {
    const auto pixels = texture.pixelData();
    // Each factor is widened first, so the product is computed in size_t; a 3x2 picture at 4 bytes
    // per pixel must hold exactly 24 bytes.
    const auto expected = static_cast<std::size_t>(texture.width()) *
                          static_cast<std::size_t>(texture.height()) *
                          static_cast<std::size_t>(engine::Texture2D::BytesPerPixel(texture.format()));
    if (pixels.size() != expected) __builtin_trap();
  }
  return 0;
}
