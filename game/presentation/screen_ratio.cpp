/*
 * Sorts the current screen aspect into three classes, testing the widest limit first: 1920 by 1080
 * gives 1.778, under 1.788 but over 1.343, so R16_9.
 */
#include "game/presentation/screen_ratio.h"

#include "engine/render/screen.h"

namespace game {

float CurrentScreenAspect() { return engine::Screen::width() / engine::Screen::height(); }

ScreenRatioClass CurrentScreenRatioClass() {
  constexpr float k4By3 = 4.0f / 3.0f + 0.01f;
  constexpr float k16By9 = 16.0f / 9.0f + 0.01f;
  const float r = CurrentScreenAspect();
  if (r > k16By9) return ScreenRatioClass::R19_9;
  if (r > k4By3) return ScreenRatioClass::R16_9;
  return ScreenRatioClass::R4_3;
}

}  // namespace game
