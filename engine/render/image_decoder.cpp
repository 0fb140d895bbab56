/*
 * Picks the format from the leading bytes, reads the size from the header, puts it to a size check
 * and only then allocates and decodes. DecodeImage and DecodeImageQuietly share this path and
 * differ only in the check they pass. Unreadable input and refused sizes come back as an empty
 * optional, while a failed pixel allocation throws, which callers must handle themselves.
 */
#include "engine/render/image_decoder.h"

#include <png.h>
#include <stb_image.h>
#include <turbojpeg.h>

#include <climits>
#include <memory>

#include "engine/core/log.h"

namespace engine {
namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> magic) {
  // Input shorter than the signature, including empty input, is no match; this also keeps the
  // indexing below in range.
  if (bytes.size() < magic.size()) return false;
  std::size_t i = 0;
  for (std::uint8_t m : magic) {
    if (bytes[i++] != m) return false;
  }
  return true;
}

// The cap is inclusive: 8192 x 1 passes, 8193 x 1 does not. It also bounds the pixel buffer, at
// most 8192 * 8192 * 4 = 268435456 bytes.
bool WithinCap(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxImageDimension && height <= kMaxImageDimension;
}

// Accepts or refuses an image's size before any pixel memory is taken.
using SizeCheck = bool (*)(int width, int height);

std::optional<std::pair<int, int>> PngSize(std::span<const std::uint8_t> bytes) {
  // stb_image takes the length as an int, so a larger buffer would not survive the cast below.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  int width = 0;
  int height = 0;
  int channels = 0;
  if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) == 0) {
    return std::nullopt;
  }
  return std::pair{width, height};
}

// The size cap is checked on the header first; libpng then decodes, as it
// stops at the end of a cut or corrupt image stream instead of reserving
// whatever a chunk claims.
std::optional<DecodedImage> DecodePng(std::span<const std::uint8_t> bytes, SizeCheck accept) {
  const auto header = PngSize(bytes);
  if (!header || !accept(header->first, header->second)) return std::nullopt;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return std::nullopt;
  // The accepted size came from stb_image but the buffer is sized from libpng's own reading, so
  // both must agree for the cap to hold. This exit skips the finishing call, so the reader is
  // freed by hand.
  if (image.width != static_cast<png_uint_32>(header->first) ||
      image.height != static_cast<png_uint_32>(header->second)) {
    png_image_free(&image);
    return std::nullopt;
  }
  // Set before PNG_IMAGE_SIZE, which depends on the format: 10 x 10 pixels in RGBA take 400 bytes.
  // libpng converts other pixel layouts to this one.
  image.format = PNG_FORMAT_RGBA;
  DecodedImage decoded{header->first, header->second, 4, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
  // Frees the reader whether or not the rows all arrive.
  if (png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr) == 0) return std::nullopt;
  return decoded;
}

std::optional<DecodedImage> DecodeJpeg(std::span<const std::uint8_t> bytes, SizeCheck accept) {
  // The handle owns the decompressor, so each early return below also destroys it.
  std::unique_ptr<void, decltype(&tjDestroy)> handle(tjInitDecompress(), &tjDestroy);
  if (!handle) return std::nullopt;
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colourspace = 0;
  const auto size = static_cast<unsigned long>(bytes.size());
  if (tjDecompressHeader3(handle.get(), bytes.data(), size, &width, &height, &subsampling, &colourspace) !=
      0) {
    return std::nullopt;
  }
  if (!accept(width, height)) return std::nullopt;
  DecodedImage image{width, height, 3, {}};
  // Widening each factor first makes the product a size_t calculation instead of an int one.
  image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3u);
  // A pitch of 0 means rows without padding, matching the buffer size above.
  if (tjDecompress2(handle.get(), bytes.data(), size, image.pixels.data(), width, 0, height, TJPF_RGB,
                    TJFLAG_ACCURATEDCT) != 0) {
    return std::nullopt;
  }
  return image;
}

std::optional<std::pair<int, int>> JpegSize(std::span<const std::uint8_t> bytes) {
  std::unique_ptr<void, decltype(&tjDestroy)> handle(tjInitDecompress(), &tjDestroy);
  if (!handle) return std::nullopt;
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colourspace = 0;
  if (tjDecompressHeader3(handle.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), &width,
                          &height, &subsampling, &colourspace) != 0) {
    return std::nullopt;
  }
  return std::pair{width, height};
}

std::optional<DecodedImage> Decode(std::span<const std::uint8_t> bytes, SizeCheck accept) {
  if (StartsWith(bytes, {0x89, 'P', 'N', 'G'})) return DecodePng(bytes, accept);
  if (StartsWith(bytes, {0xFF, 0xD8, 0xFF})) return DecodeJpeg(bytes, accept);
  return std::nullopt;
}

}  // namespace

// The cap is not applied here, so the size returned may still be one that AcceptImageSize refuses.
std::optional<std::pair<int, int>> ImageSize(std::span<const std::uint8_t> bytes) {
  if (StartsWith(bytes, {0x89, 'P', 'N', 'G'})) return PngSize(bytes);
  if (StartsWith(bytes, {0xFF, 0xD8, 0xFF})) return JpegSize(bytes);
  return std::nullopt;
}

bool AcceptImageSize(int width, int height) {
  if (WithinCap(width, height)) return true;
  LogWarning("Image of {} x {} refused (limit {} x {})", width, height, kMaxImageDimension,
             kMaxImageDimension);
  return false;
}

std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes) {
  return Decode(bytes, &AcceptImageSize);
}

std::optional<DecodedImage> DecodeImageQuietly(std::span<const std::uint8_t> bytes) {
  return Decode(bytes, &WithinCap);
}

}  // namespace engine
