#pragma once

// StencilBuffer: the per-pixel stencil values of one frame, kept in memory
// because SDL's renderer has no stencil buffer of its own. Mask shapes
// write their reference where they cover a pixel and their test passes;
// the items they mask then keep only the pixels where their own test
// passes. Comparisons follow the graphics convention: the reference,
// under the read mask, is compared against the stored value.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_entry.h"

namespace engine {

/// A rectangle of pixels, from the top-left corner of the output.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
};

class StencilBuffer {
 public:
  /// Sizes the buffer to the output and clears it to 0, as every frame
  /// starts.
  void Reset(int width, int height);

  /// Whether `state`'s test passes against the stored value `stored`.
  static bool Passes(const StencilState& state, std::uint8_t stored);
  /// Whether an entry with `state` needs the buffer at all: it writes it,
  /// or its test can fail.
  static bool Matters(const StencilState& state);

  /// Marks with `state.reference` the pixels of `box` whose RGBA value in
  /// `pixels` (the box's rows, top first) has some alpha and whose test
  /// passes.
  void Write(const StencilState& state, PixelBox box, std::span<const std::uint8_t> pixels);
  /// Makes fully transparent the pixels of `box` in `pixels` whose test
  /// fails, so only what the mask lets through is drawn.
  void Apply(const StencilState& state, PixelBox box, std::span<std::uint8_t> pixels) const;

  std::uint8_t At(int x, int y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> values_;
};

}  // namespace engine
