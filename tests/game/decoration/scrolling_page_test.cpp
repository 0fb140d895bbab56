#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/decoration/create_snap_shot.h"
#include "game/decoration/scrolling_page.h"
#include "game/foundation/game_manager.h"
#include "tests/game/decoration/album_test_support.h"

namespace {

using game::ScrollingPage;

/// An album of `pages` pages, opened without a photo at page `start`.
game::CreateSnapShot* OpenAt(testing_support::TestEngine& t, int start, int pages = 3) {
  game::GameManager::Instance()->p_IndexSnapshot = start;
  game::GameManager::Instance()->p_EffectAlbum = false;
  album_test::SceneOptions options;
  options.pages = {"JEEP", "TANK", "CRANE", "FIRE_TRUCK"};
  options.pages.resize(static_cast<std::size_t>(pages));
  game::CreateSnapShot* album = album_test::OpenAlbum(t, album_test::Scene(options));
  album_test::Steps(t, 1.1f);  // the strip has arrived
  return album;
}

float StripX(game::CreateSnapShot* album) { return album->p_ListFrames[0]->transform()->position().x; }
float AnchorX(game::CreateSnapShot* album, int page) {
  return album->p_ListPosCar[static_cast<std::size_t>(page)]->position().x;
}

}  // namespace

TEST(decoration, SwipeStepFromTheLastFrameMovement) {
  struct Case {
    float delta;
    float screenWidth;
    int step;
  };
  // On a screen 831 pixels wide one unit is 30 world units.
  const Case cases[] = {
      {0.0f, 831.0f, 0},    {2.9f, 831.0f, 0},   {3.0f, 831.0f, 1},    {29.9f, 831.0f, 1},
      {30.0f, 831.0f, 1},   {59.9f, 831.0f, 1},  {60.0f, 831.0f, 2},   {81.0f, 831.0f, 2},
      {-2.9f, 831.0f, 0},   {-3.0f, 831.0f, -1}, {-29.9f, 831.0f, -1}, {-30.0f, 831.0f, -1},
      {-81.0f, 831.0f, -2}, {6.0f, 1662.0f, 1},  {5.9f, 1662.0f, 0},   {0.5f, 0.0f, 1},
      {0.05f, 0.0f, 0},     {-2.0f, 0.0f, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.delta << " on " << c.screenWidth);
    EXPECT_EQ(ScrollingPage::PageStep(c.delta, c.screenWidth), c.step);
  }
}

TEST(decoration, SwipeAQuickFlickPagesAndASlowDragSettlesBack) {
  struct Case {
    const char* label;
    float fromX, toX;
    int frames;
    int start;
    int page;
  };
  // 300 units in 10 frames: 30 a frame, far beyond a tenth of a unit (about
  // 6.9 on 1920 pixels); 300 units in 300 frames: 1 a frame, below it.
  const Case cases[] = {
      {"leftward flick", 1200.0f, 900.0f, 10, 0, 1},
      {"rightward flick", 900.0f, 1200.0f, 10, 1, 0},
      {"slow drag", 1200.0f, 900.0f, 300, 0, 0},
      {"beyond the last page", 1200.0f, 900.0f, 10, 2, 2},
      {"before the first page", 900.0f, 1200.0f, 10, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    game::CreateSnapShot* album = OpenAt(t, c.start);
    ASSERT_NE(album, nullptr);
    album->p_AudioScroll->Stop();
    const float y = 300.0f;
    album_test::Input().DragWorld({c.fromX, y, 0}, {c.toX, y, 0}, c.frames);
    album_test::Steps(t, (static_cast<float>(c.frames) - 2.0f) * album_test::kStep);
    // While held the strip follows the finger.
    EXPECT_NE(StripX(album), AnchorX(album, c.start));
    album_test::Steps(t, 4 * album_test::kStep);
    EXPECT_EQ(album->p_Index, c.page);
    // A step plays the page sound, also when it is clamped at an end.
    EXPECT_EQ(album->p_AudioScroll->isPlaying(), c.frames == 10);
    album_test::Steps(t, 1.1f);
    EXPECT_FLOAT_EQ(StripX(album), AnchorX(album, c.page));
  }
}

TEST(decoration, SwipePressOutsideTheAreaNeitherDragsNorPages) {
  // Right of the corner (the side menu) and above it (the HUD).
  for (const engine::Vector3 from : {engine::Vector3{album_test::kTapLimitX + 50.0f, 300.0f, 0},
                                     engine::Vector3{1200.0f, album_test::kSwipeTopY + 50.0f, 0}}) {
    SCOPED_TRACE(from.x);
    testing_support::TestEngine t;
    game::CreateSnapShot* album = OpenAt(t, 1);
    ASSERT_NE(album, nullptr);
    const float before = StripX(album);
    album_test::Input().DragWorld(from, {from.x - 400.0f, from.y, 0}, 10);
    album_test::Steps(t, 0.5f);
    EXPECT_EQ(album->p_Index, 1);
    EXPECT_FLOAT_EQ(StripX(album), before);
  }
}

TEST(decoration, SwipeATapAfterAFlickMeasuresFromItsOwnPress) {
  testing_support::TestEngine t;
  game::CreateSnapShot* album = OpenAt(t, 0);
  ASSERT_NE(album, nullptr);
  album_test::Input().DragWorld({1200.0f, 300.0f, 0}, {900.0f, 300.0f, 0}, 10);
  album_test::Steps(t, 1.5f);
  ASSERT_EQ(album->p_Index, 1);
  // Pressed and released in one frame, far from where the flick ended: no
  // movement, no page.
  album_test::Input().TapWorld({300.0f, 300.0f, 0});
  album_test::Steps(t, 1.2f);
  EXPECT_EQ(album->p_Index, 1);
  EXPECT_FLOAT_EQ(StripX(album), AnchorX(album, 1));
}
