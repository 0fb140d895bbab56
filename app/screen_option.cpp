/*
 * Turns text such as "1024x768" into a screen size, splitting at the first 'x' and checking the
 * range of each side.
 */
#include "app/screen_option.h"

#include <cstdint>
#include <optional>

#include "game/foundation/number_text.h"

namespace app {
namespace {

constexpr int kLargestSide = 16384;

bool ReadSide(std::string_view text, float& out) {
  const std::optional<std::int32_t> value = game::ParseExactInt(text);
  if (!value || *value < 1 || *value > kLargestSide) return false;
  out = static_cast<float>(*value);
  return true;
}

}  // namespace

bool ParseScreenSize(std::string_view text, ScreenSize& out) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  // Filled first and copied to `out` only when both sides pass, so a bad height leaves the
  // caller's size unchanged.
  ScreenSize parsed;
  if (!ReadSide(text.substr(0, x), parsed.width) || !ReadSide(text.substr(x + 1), parsed.height))
    return false;
  out = parsed;
  return true;
}

}  // namespace app
