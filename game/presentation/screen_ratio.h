#pragma once

// The screen's ratio class, which picks one of three authored variants of a
// layout, position or scale: 4:3, 16:9 or 19:9 (anything wider than 16:9).

namespace game {

enum class ScreenRatioClass { R4_3 = 0, R16_9 = 1, R19_9 = 2 };

/// Screen width / height, as a float.
float CurrentScreenAspect();
/// The class of the current screen: wider than 4:3 + 0.01 is 16:9, wider
/// than 16:9 + 0.01 is 19:9.
ScreenRatioClass CurrentScreenRatioClass();

/// One of three variants by the current ratio class.
template <typename T>
const T& ByScreenRatio(const T& for4By3, const T& for16By9, const T& for19By9) {
  switch (CurrentScreenRatioClass()) {
    case ScreenRatioClass::R4_3:
      return for4By3;
    case ScreenRatioClass::R16_9:
      return for16By9;
    case ScreenRatioClass::R19_9:
      break;
  }
  return for19By9;
}

}  // namespace game
