#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/sdl/offscreen_picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/render_fixture.h"

using engine::Color;
using engine::GameObject;

namespace {

// A plain image stretched over the whole of an overlay canvas.
engine::Image* FullScreenImage(const std::string& name, Color color) {
  auto* canvas = GameObject::Create(name + "Canvas")->AddComponent<engine::Canvas>();
  auto* rect = GameObject::Create(name, canvas->transform())->UseTransform<engine::RectTransform>();
  rect->set_anchorMin({0.0f, 0.0f});
  rect->set_anchorMax({1.0f, 1.0f});
  rect->set_sizeDelta({0.0f, 0.0f});
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->set_color(color);
  return image;
}

void ExpectColour(Color got, Color want, const std::string& where) {
  constexpr float kByte = 1.5f / 255.0f;
  EXPECT_NEAR(got.r, want.r, kByte) << where;
  EXPECT_NEAR(got.g, want.g, kByte) << where;
  EXPECT_NEAR(got.b, want.b, kByte) << where;
}

}  // namespace

// The overlay at its full fade hides the world entirely.
TEST_F(render, PictureAtAFullFadeIsTheFadesColourEverywhere) {
  engine::Screen::SetResolution(160, 90);
  auto* cameraObject = GameObject::Create("Camera");
  cameraObject->set_tag("MainCamera");
  cameraObject->AddComponent<engine::Camera>();
  AddSprite("world", "Default", 0)->transform()->set_localScale({100.0f, 100.0f, 1.0f});
  const Color fade{0.8f, 0.2f, 0.4f, 1.0f};
  FullScreenImage("fade", fade);
  Frame();
  engine::OffscreenPicture picture;
  picture.DrawCurrentFrame();
  ASSERT_EQ(picture.width(), 160);
  ASSERT_EQ(picture.height(), 90);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const Color c = picture.Pixel(x, y);
      if (std::abs(c.r - fade.r) > 0.01f || std::abs(c.g - fade.g) > 0.01f || std::abs(c.b - fade.b) > 0.01f)
        FAIL() << "pixel " << x << ", " << y << " is not the fade's colour";
    }
  }
}

// An image under a half-transparent group lies half over the black
// background; a quarter-size image leaves the background around it.
TEST_F(render, PictureBlendsAnImageUnderAHalfTransparentGroup) {
  engine::Screen::SetResolution(200, 100);
  engine::Image* image = FullScreenImage("half", {1.0f, 0.5f, 0.0f, 1.0f});
  image->gameObject()->transform()->parent()->gameObject()->AddComponent<engine::CanvasGroup>()->set_alpha(
      0.5f);
  auto* rect = dynamic_cast<engine::RectTransform*>(image->transform());
  rect->set_anchorMin({0.5f, 0.5f});
  rect->set_anchorMax({1.0f, 1.0f});
  Frame();
  engine::OffscreenPicture picture;
  picture.DrawCurrentFrame();
  ExpectColour(picture.Pixel(150, 25), {0.5f, 0.25f, 0.0f, 1.0f}, "inside, upper right");
  ExpectColour(picture.Pixel(50, 75), Color::Black(), "outside, lower left");
}
