// Facts a child would see, read off headless pictures of live scenes of
// the sample content (never compared with a stored image).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/scripted_player.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/sdl/offscreen_picture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

using engine::Color;

namespace {

constexpr int kSettleFrames = 120;  // arrivals and the opening uncover done

bool Near(Color a, Color b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// The texel of a sprite at (u, v) of its rect, from its top-left corner,
// tinted by `tint`.
Color TexelOf(const engine::Sprite& sprite, float u, float v, Color tint) {
  const engine::Texture2D& texture = *sprite.texture();
  const engine::Rect rect = sprite.rect();
  const int x = static_cast<int>(rect.x + u * rect.width);
  const int rowFromBottom = static_cast<int>(rect.y + (1.0f - v) * rect.height);
  const int y = texture.height() - 1 - rowFromBottom;
  const auto bytes = static_cast<std::size_t>(engine::Texture2D::BytesPerPixel(texture.format()));
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width()) +
                          static_cast<std::size_t>(x)) *
                         bytes;
  const auto pixels = texture.pixelData();
  return {pixels[at] / 255.0f * tint.r, pixels[at + 1] / 255.0f * tint.g, pixels[at + 2] / 255.0f * tint.b,
          1};
}

// The picture's pixel at (u, v) of a screen-space rectangle's world
// corners (bottom-left, top-left, top-right, bottom-right), from its
// top-left corner.
Color PixelAt(const engine::OffscreenPicture& picture, const std::array<engine::Vector3, 4>& corners, float u,
              float v) {
  const float x = corners[1].x + u * (corners[2].x - corners[1].x);
  const float y = corners[1].y + v * (corners[0].y - corners[1].y);
  return picture.Pixel(static_cast<int>(x), picture.height() - 1 - static_cast<int>(y));
}

// The mean x of the pixels of `colour`; none when there are none.
std::optional<float> MeanXOf(const engine::OffscreenPicture& picture, Color colour) {
  double sum = 0.0;
  int count = 0;
  for (int y = 0; y < picture.height(); y += 2) {
    for (int x = 0; x < picture.width(); x += 2) {
      if (!Near(picture.Pixel(x, y), colour, 3.0f / 255.0f)) continue;
      sum += x;
      ++count;
    }
  }
  if (count == 0) return std::nullopt;
  return static_cast<float>(sum / count);
}

}  // namespace

// Each vehicle button of the menu's wheel shows its badge where its
// rectangle lies: the badge's own colour above its body, the dark wheels
// below it.
TEST(pictures, MenuWheelButtonsShowTheirColoursWhereTheyAreLaidOut) {
  testing_support::TempFolder data;
  engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
  std::ostringstream out;
  app::ScriptedPlayer player(engine, out);  // its frames wait for the image decodes
  engine.scenes().LoadScene("PimbleCar_Menu");
  player.Step(kSettleFrames);
  engine::OffscreenPicture picture;
  picture.DrawCurrentFrame();
  ASSERT_EQ(picture.width(), static_cast<int>(engine::Screen::width()));

  const std::vector<engine::GameObject*> buttons = player.FindAllStartingWith("BtnCar_");
  ASSERT_EQ(buttons.size(), 12u);
  struct Probe {
    float u, v;
    const char* what;
  };
  const Probe probes[] = {{0.5f, 0.12f, "badge colour above the body"}, {0.28f, 0.67f, "left wheel"}};
  for (engine::GameObject* button : buttons) {
    const auto* image = button->GetComponent<engine::Image>();
    const auto* rect = dynamic_cast<const engine::RectTransform*>(button->transform());
    ASSERT_TRUE(image != nullptr && image->sprite() && rect != nullptr) << button->name();
    for (const Probe& probe : probes) {
      const Color want = TexelOf(*image->sprite(), probe.u, probe.v, image->color());
      const Color got = PixelAt(picture, rect->GetWorldCorners(), probe.u, probe.v);
      EXPECT_TRUE(Near(got, want, 0.03f))
          << button->name() << ", " << probe.what << ": got " << got.r << ' ' << got.g << ' ' << got.b
          << ", want " << want.r << ' ' << want.g << ' ' << want.b;
    }
  }
}

// Held down, the jeep drives right: its body's pixels lie further right
// near the finish than in the scene's first picture.
TEST(pictures, JeepBodyMovesRightFromTheFirstPictureTowardsTheFinish) {
  constexpr Color kJeepBody{70 / 255.0f, 140 / 255.0f, 60 / 255.0f, 1};  // tools/make_jeep_scene.py
  testing_support::TempFolder data;
  engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
  std::ostringstream out;
  app::ScriptedPlayer player(engine, out);
  engine.scenes().LoadScene("PimbleCar_MG_Jeep");
  player.Step(kSettleFrames);
  engine::OffscreenPicture picture;
  picture.DrawCurrentFrame();
  const std::optional<float> first = MeanXOf(picture, kJeepBody);
  ASSERT_TRUE(first) << "no jeep in the first picture";

  const engine::GameObject* jeep = player.Find("JeepBody");
  const engine::GameObject* cameraStop = player.Find("PositionEndCamera");
  const engine::GameObject* finish = player.Find("PositionLoadScence");
  ASSERT_TRUE(jeep != nullptr && cameraStop != nullptr && finish != nullptr);
  // Once the camera stops following, the jeep crosses the screen to the
  // finish, where the win hides the minigame: picture it half-way there.
  const float halfWay = (cameraStop->transform()->position().x + finish->transform()->position().x) / 2.0f;
  player.PressScreenCentre();
  ASSERT_TRUE(player.StepUntil([&] { return jeep->transform()->position().x > halfWay; }, 60 * 60));
  picture.DrawCurrentFrame();
  const std::optional<float> nearFinish = MeanXOf(picture, kJeepBody);
  ASSERT_TRUE(nearFinish) << "no jeep near the finish";
  EXPECT_GT(*nearFinish, *first + 100.0f);
}
