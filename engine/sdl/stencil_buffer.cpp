/*
 * Keeps one byte per output pixel and runs the stencil test on it in memory. Write marks the
 * pixels a mask shape covers, and Apply later clears the pixels of a masked item whose test fails;
 * both decide through Passes. Reset has to size the buffer first, because positions outside it
 * read as 0 and are not written.
 */
#include "engine/sdl/stencil_buffer.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

// The comparison functions in the engine's numbering.
enum Comparison : std::uint8_t {
  kDisabled = 0,
  kNever = 1,
  kLess = 2,
  kEqual = 3,
  kLessEqual = 4,
  kGreater = 5,
  kNotEqual = 6,
  kGreaterEqual = 7,
  kAlways = 8,
};

std::size_t Index(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

}  // namespace

void StencilBuffer::Reset(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  values_.assign(Index(0, height_, width_), 0);
}

bool StencilBuffer::Passes(const StencilState& state, std::uint8_t stored) {
  // Only the bits in the read mask count on either side: with mask 0x0F, reference 0x12 and stored
  // 0x32 both become 2, so kEqual passes.
  const int reference = state.reference & state.readMask & 0xFF;
  const int value = stored & state.readMask & 0xFF;
  switch (state.comparison) {
    case kNever:
      return false;
    case kLess:
      return reference < value;
    case kEqual:
      return reference == value;
    case kLessEqual:
      return reference <= value;
    case kGreater:
      return reference > value;
    case kNotEqual:
      return reference != value;
    case kGreaterEqual:
      return reference >= value;
    default:  // Disabled, Always, or a number no shader knows
      return true;
  }
}

bool StencilBuffer::Matters(const StencilState& state) {
  // With the test off, even an entry that writes the stencil does without the buffer.
  if (!state.test) return false;
  return state.writesStencil || (state.comparison != kAlways && state.comparison != kDisabled);
}

void StencilBuffer::Write(const StencilState& state, PixelBox box, std::span<const std::uint8_t> pixels) {
  const auto reference = static_cast<std::uint8_t>(state.reference & 0xFF);
  for (int row = 0; row < box.height; ++row) {
    for (int column = 0; column < box.width; ++column) {
      const int x = box.x + column;
      const int y = box.y + row;
      if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
      // Byte 3 of an RGBA pixel is its alpha, so the transparent parts of a mask shape leave no
      // mark.
      if (pixels[Index(column, row, box.width) * 4 + 3] == 0) continue;
      std::uint8_t& stored = values_[Index(x, y, width_)];
      if (Passes(state, stored)) stored = reference;
    }
  }
}

void StencilBuffer::Apply(const StencilState& state, PixelBox box, std::span<std::uint8_t> pixels) const {
  for (int row = 0; row < box.height; ++row) {
    for (int column = 0; column < box.width; ++column) {
      // Pixels beyond the buffer are tested against 0 here, not skipped as in Write.
      if (Passes(state, At(box.x + column, box.y + row))) continue;
      std::uint8_t* pixel = &pixels[Index(column, row, box.width) * 4];
      std::fill(pixel, pixel + 4, std::uint8_t{0});
    }
  }
}

std::uint8_t StencilBuffer::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return values_[Index(x, y, width_)];
}

}  // namespace engine
