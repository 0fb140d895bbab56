#pragma once

// The `--screen WxH` option of play and monkey: the size of the screen the
// game runs on, in pixels.

#include <string_view>

namespace app {

struct ScreenSize {
  float width = 1920.0f;
  float height = 1080.0f;
};

/// "1024x768" and the like: two whole numbers from 1 to 16384; none else.
bool ParseScreenSize(std::string_view text, ScreenSize& out);

}  // namespace app
