/*
 * Draws whole frames into an offscreen picture and reads single pixels back, so layout, group
 * alpha, blending and texture uploads are checked together. A frame must run before
 * DrawCurrentFrame, which paints what that frame left to draw at the current screen size. The
 * helpers build a full-screen image, compare colours with room for rounding, and make PNG bytes by
 * drawing a picture and saving it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_geometry.h"
#include "engine/render/screen.h"
#include "engine/sdl/offscreen_picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/render_fixture.h"

using engine::Color;
using engine::GameObject;

namespace {

// A plain image stretched over the whole of an overlay canvas.
engine::Image* FullScreenImage(const std::string& name, Color color) {
  auto* canvas = GameObject::Create(name + "Canvas")->AddComponent<engine::Canvas>();
  // The anchors span the whole parent and the size delta is zero, so the image covers the canvas
  // at whatever size the screen has. A test can shrink it later by moving the anchors alone.
  auto* rect = GameObject::Create(name, canvas->transform())->UseTransform<engine::RectTransform>();
  rect->set_anchorMin({0.0f, 0.0f});
  rect->set_anchorMax({1.0f, 1.0f});
  rect->set_sizeDelta({0.0f, 0.0f});
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->set_color(color);
  return image;
}

void ExpectColour(Color got, Color want, const std::string& where) {
  // One and a half steps of an 8-bit channel: 0.5 falls between 127 and 128, so a stored value may
  // be half a step off, and blending may round once more. Alpha isn't compared.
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
  // Scaled by 100 so that the world has something large to show if the fade lets it through.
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
      // FAIL leaves the test at the first wrong pixel, instead of reporting up to 160 x 90 = 14400
      // of them.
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
  // The image's parent is the canvas object, so the group sits above the image and fades it from
  // there; the image's own colour stays opaque.
  image->gameObject()->transform()->parent()->gameObject()->AddComponent<engine::CanvasGroup>()->set_alpha(
      0.5f);
  auto* rect = dynamic_cast<engine::RectTransform*>(image->transform());
  // The image now covers x 100 to 200 and the upper half of the height. Pixel counts y from the
  // top, so (150, 25) lies inside and (50, 75) outside. Inside, half of 1.0 and 0.5 over black
  // gives 0.5 and 0.25.
  rect->set_anchorMin({0.5f, 0.5f});
  rect->set_anchorMax({1.0f, 1.0f});
  Frame();
  engine::OffscreenPicture picture;
  picture.DrawCurrentFrame();
  ExpectColour(picture.Pixel(150, 25), {0.5f, 0.25f, 0.0f, 1.0f}, "inside, upper right");
  ExpectColour(picture.Pixel(50, 75), Color::Black(), "outside, lower left");
}

namespace {

// The bytes of a PNG of one colour, written through a picture.
std::vector<std::uint8_t> PngOf(Color color, const std::filesystem::path& folder) {
  // This changes the screen size for the whole engine and doesn't put it back, so a caller has to
  // set its own size again before its next frame.
  engine::Screen::SetResolution(2, 2);
  engine::DrawEntry plain;
  plain.throughCamera = false;
  engine::AppendQuad(plain, {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}}, {0, 0, 1, 1}, color);
  engine::OffscreenPicture picture;
  picture.Draw({plain}, Color::Black());
  const auto file = folder / "colour.png";
  EXPECT_TRUE(picture.SavePng(file));
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// A texture loaded again shows its new pixels at the next picture; once
// destroyed it is gone from the picture.
TEST_F(render, PictureFollowsTheTexturesVersionsAndDestruction) {
  testing_support::TempFolder folder;
  auto texture = std::make_shared<engine::Texture2D>(1, 1);
  ASSERT_TRUE(texture->LoadImage(PngOf({1, 0, 0, 1}, folder.path())));
  // Set after PngOf, which leaves the screen at 2 x 2; the same goes for the second load below.
  engine::Screen::SetResolution(8, 8);
  auto* canvas = GameObject::Create("canvas")->AddComponent<engine::Canvas>();
  auto* rect = GameObject::Create("raw", canvas->transform())->UseTransform<engine::RectTransform>();
  rect->set_anchorMin({0.0f, 0.0f});
  rect->set_anchorMax({1.0f, 1.0f});
  rect->set_sizeDelta({0.0f, 0.0f});
  rect->gameObject()->AddComponent<engine::RawImage>()->set_texture(texture);
  // One picture serves all three draws, so pixels it kept from an earlier draw would show up in
  // the later checks.
  engine::OffscreenPicture picture;

  Frame();
  picture.DrawCurrentFrame();
  ExpectColour(picture.Pixel(4, 4), {1, 0, 0, 1}, "first load");

  const auto blue = PngOf({0, 0, 1, 1}, folder.path());
  engine::Screen::SetResolution(8, 8);
  ASSERT_TRUE(texture->LoadImage(blue));
  Frame();
  picture.DrawCurrentFrame();
  ExpectColour(picture.Pixel(4, 4), {0, 0, 1, 1}, "loaded again");

  // The raw image was given this texture and is not told of its end; the black background has to
  // show where it was.
  engine::Destroy(texture);
  Frame();
  picture.DrawCurrentFrame();
  ExpectColour(picture.Pixel(4, 4), Color::Black(), "destroyed");
}
