#pragma once

// DecodeImage: PNG (stb_image) or JPEG (libjpeg-turbo) bytes to pixels.
// The header is read first and images larger than kMaxImageDimension on
// either side are refused before any pixel memory is allocated.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Largest accepted width or height, pixels.
inline constexpr int kMaxImageDimension = 8192;

struct DecodedImage {
  int width = 0;                     ///< pixels
  int height = 0;                    ///< pixels
  int channels = 0;                  ///< 4 for PNG (RGBA), 3 for JPEG (RGB)
  std::vector<std::uint8_t> pixels;  ///< rows top to bottom, tightly packed
};

/// A file's bytes, held as text (text assets, HTTP bodies), as the image
/// functions take them.
inline std::span<const std::uint8_t> ImageBytes(std::string_view file) {
  return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

/// Width and height from a PNG or JPEG header, without decoding any pixel;
/// none for bytes that are neither.
std::optional<std::pair<int, int>> ImageSize(std::span<const std::uint8_t> bytes);

/// Whether an image of that size may be decoded: both sides from 1 to
/// kMaxImageDimension; a refusal is logged as a warning.
bool AcceptImageSize(int width, int height);

/// The decoded image, or none for bytes that are neither a readable PNG
/// nor a readable JPEG, or whose size is over the cap (logged).
std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes);
/// As DecodeImage, but logs nothing (an image over the cap is simply none),
/// so it may run off the frame thread once the size has been accepted.
std::optional<DecodedImage> DecodeImageQuietly(std::span<const std::uint8_t> bytes);

}  // namespace engine
