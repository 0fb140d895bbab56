/*
 * Screen values live in one Static object, which starts from the defaults in ScreenState; the
 * accessors read and write it directly.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/core/static_state.h"

namespace engine {
namespace {
struct ScreenState {
  float width = 1920.0f;
  float height = 1080.0f;
  float dpi = 160.0f;
};
Static<ScreenState> g_screen{ScreenState{}};
}  // namespace

float Screen::width() { return g_screen.get().width; }
float Screen::height() { return g_screen.get().height; }
float Screen::dpi() { return g_screen.get().dpi; }

void Screen::SetResolution(float width, float height) {
  // The floor of 1 keeps both sides above zero, so SetResolution(0, 720) gives 1 x 720.
  g_screen.get().width = std::max(width, 1.0f);
  g_screen.get().height = std::max(height, 1.0f);
}

void Screen::set_dpi(float dpi) { g_screen.get().dpi = dpi; }

}  // namespace engine
