#pragma once

// Screen: the size of the output surface in pixels, as the program (or a
// test) sets it. Headless there is no window, so the size is whatever was
// set last; each new Engine starts at 1920 x 1080, 160 dpi.

namespace engine {

struct Screen {
  /// Width in pixels.
  static float width();
  /// Height in pixels.
  static float height();
  /// Pixels per inch.
  static float dpi();
  /// Sets the size; values below 1 pixel are raised to 1.
  static void SetResolution(float width, float height);
  static void set_dpi(float dpi);
};

}  // namespace engine
