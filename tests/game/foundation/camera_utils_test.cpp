/*
 * Checks how CameraUtils zooms an orthographic camera frame by frame, when it calls back and which
 * point of the view it holds still. MakeCamera adds the Camera before CameraUtils, and the tests
 * then start a zoom and advance time by fixed steps. Tests that depend on the view's width set the
 * screen resolution before making the camera.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/foundation/camera_utils.h"
#include "tests/game/foundation/foundation_fixture.h"

namespace {

using game::CameraUtils;

CameraUtils* MakeCamera(float size) {
  engine::GameObject* go = engine::GameObject::Create("Main Camera");
  go->AddComponent<engine::Camera>()->set_orthographicSize(size);
  return go->AddComponent<CameraUtils>();
}

}  // namespace
TEST(foundation, CameraZoomStepsAtItsSpeedAndCallsBackOnArrival) {
  FoundationEngine env;
  engine::Screen::SetResolution(2000, 1000);
  CameraUtils* zoom = MakeCamera(5);
  // Orthographic size is half the view height, so 5 gives 10, and the 2:1 screen makes the width
  // 20.
  EXPECT_FLOAT_EQ(zoom->ScreenHeight, 10.0f);
  EXPECT_FLOAT_EQ(zoom->ScreenWith, 20.0f);
  engine::Camera* cam = zoom->Cam();
  int done = 0;
  // Speed 5 over 0.1 s is 0.5 per frame, so going from 5 to 3 takes four frames.
  zoom->ZoomIn2D(3, 5, [&] { ++done; });
  std::vector<float> sizes;
  for (int i = 0; i < 4; ++i) {
    env.Frame(0.1f);
    sizes.push_back(cam->orthographicSize());
    EXPECT_EQ(done, i == 3 ? 1 : 0) << i;
  }
  EXPECT_EQ(sizes, (std::vector<float>{4.5f, 4.0f, 3.5f, 3.0f}));
  EXPECT_FLOAT_EQ(zoom->Width(), 12.0f);
  EXPECT_FLOAT_EQ(zoom->Height(), 6.0f);

  // Takes no target: the camera returns to its starting size of 5. At speed 10 it arrives after
  // two frames, and the further three show that the callback is not repeated.
  zoom->ZoomOutFullScreen2D(10, [&] { ++done; });
  env.Frames(5, 0.1f);
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 5.0f);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(zoom->transform()->position(), engine::Vector3(0, 0, 0));  // MID_CENTER keeps it still
}

TEST(foundation, CameraZoomKeepsTheBlockedCornerInPlace) {
  FoundationEngine env;
  engine::Screen::SetResolution(2000, 1000);
  CameraUtils* zoom = MakeCamera(5);
  zoom->transform()->set_position({0, 0, -10});
  zoom->BlockPivot(game::PIVOT::BOT_LEFT);
  // A step of 100 * 0.1 = 10 would pass the target, so the size stops at 4 in one frame. A null
  // callback is accepted.
  zoom->ZoomIn2D(4, 100, nullptr);
  env.Frame(0.1f);
  EXPECT_TRUE(zoom->IsZoomCompleted());
  const engine::Vector3 p = zoom->transform()->position();
  // The view shrinks from 20 by 10 to 16 by 8, and the camera moves by half of each difference
  // towards the held corner.
  EXPECT_NEAR(p.x, -2.0f, 1e-5f);
  EXPECT_NEAR(p.y, -1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(p.z, -10.0f);
  // The bottom-left corner of the view stays at (-10, -5).
  EXPECT_NEAR(p.x - zoom->Width() / 2, -10.0f, 1e-5f);
  EXPECT_NEAR(p.y - zoom->Height() / 2, -5.0f, 1e-5f);
}

TEST(foundation, CameraZoomReplacedOrWrongWayOrWithoutCamera) {
  FoundationEngine env;
  CameraUtils* zoom = MakeCamera(5);
  int first = 0, second = 0;
  zoom->ZoomIn2D(1, [&] { ++first; });
  zoom->ZoomIn2D(8, [&] { ++second; });  // a larger target: reached at once
  env.Frame(0.1f);
  EXPECT_FLOAT_EQ(zoom->Cam()->orthographicSize(), 8.0f);
  env.Frames(20, 0.1f);
  // The second zoom replaced the first, whose callback is dropped rather than called early.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  auto* bare = engine::GameObject::Create("NoCamera")->AddComponent<CameraUtils>();
  int called = 0;
  bare->ZoomOut2D(10, [&] { ++called; });
  env.Frames(3, 0.1f);
  // Without a camera no zoom starts, so the callback stays silent and the zoom counts as
  // completed.
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(bare->IsZoomCompleted());
  EXPECT_EQ(bare->Width(), 0.0f);
  EXPECT_EQ(bare->Height(), 0.0f);
}
