/*
 * Corrects the object's own starting scale for the screen: at an aspect of 16:9 the factor is
 * 1.333 / 1.778 = 0.75.
 */
#include "game/presentation/scale_obj_with_screen.h"

#include "engine/core/transform.h"
#include "game/presentation/screen_ratio.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(ScaleOBJWithScreen);

void ScaleOBJWithScreen::Start() {
  m_Scale = transform()->localScale();
  SetScaleWithScreen();
}

void ScaleOBJWithScreen::SetScaleWithScreen() {
  m_Scale = m_Scale * ((4.0f / 3.0f) / CurrentScreenAspect());
  transform()->set_localScale(m_Scale);
}

}  // namespace game
