/*
 * Checks the conversions between screen, viewport and world for an orthographic camera, and which
 * camera counts as the main one. The conversion tests set a resolution and compare points in both
 * directions. The selection tests vary tags, switches, hierarchy and destruction, and ask for the
 * main camera after the changes.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "tests/engine/render/render_fixture.h"

using engine::Camera;
using engine::GameObject;
using engine::Screen;
using engine::Vector3;

namespace {
// Compares each axis within 0.001; the label tells which conversion or resolution failed.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}
// The default tag makes the camera a candidate for main, so tests that want one passed over must
// give another tag or switch it off.
Camera* MakeCamera(Vector3 at, float size, const char* tag = "MainCamera") {
  auto* go = GameObject::Create("Camera");
  go->set_tag(tag);
  go->transform()->set_position(at);
  auto* camera = go->AddComponent<Camera>();
  camera->set_orthographicSize(size);
  return camera;
}
}  // namespace

TEST_F(render, ScreenAndWorldRoundTripAtSeveralAspects) {
  Camera* camera = MakeCamera({3.0f, -2.0f, -10.0f}, 5.0f);
  for (auto [w, h] : {std::pair{1024.0f, 768.0f}, std::pair{2560.0f, 1080.0f}}) {
    Screen::SetResolution(w, h);
    EXPECT_FLOAT_EQ(camera->aspect(), w / h);
    // The z of a screen point is its distance in front of the camera. With the camera at z = -10,
    // 10 maps to world z 0 and 4 maps to -6.
    for (Vector3 screen : {Vector3{0, 0, 10}, Vector3{w, h, 10}, Vector3{w / 4, h / 3, 4}}) {
      const std::string what = std::to_string(w) + "x" + std::to_string(h);
      const Vector3 world = camera->ScreenToWorldPoint(screen);
      ExpectNear(camera->WorldToScreenPoint(world), screen, what);
      // Going through viewport coordinates must reach the same world point as the direct
      // conversion.
      ExpectNear(camera->ViewportToWorldPoint(camera->ScreenToViewportPoint(screen)), world, what);
      EXPECT_NEAR(world.z, screen.z - 10.0f, 1e-4f);
    }
    // The screen's left edge lies half the view's width left of the camera.
    EXPECT_NEAR(camera->ScreenToWorldPoint({0, h / 2, 0}).x, 3.0f - 5.0f * w / h, 1e-4f);
  }
}

TEST_F(render, MainCameraOfSize5MapsTheCornersOfA16By9Screen) {
  Screen::SetResolution(1920, 1080);
  MakeCamera({0, 0, -10}, 5.0f);
  Camera* main = Camera::main();
  ASSERT_NE(main, nullptr);
  // Size 5 is half the view's height, so half the width is 5 * 16 / 9, about 8.89.
  ExpectNear(main->ScreenToWorldPoint({0, 0, 10}), {-16.0f / 9.0f * 5.0f, -5.0f, 0.0f}, "lower left");
  ExpectNear(main->ScreenToWorldPoint({1920, 1080, 10}), {16.0f / 9.0f * 5.0f, 5.0f, 0.0f}, "upper right");
  ExpectNear(main->WorldToScreenPoint({0, 0, 0}), {960, 540, 10}, "centre");
}

TEST_F(render, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  // Three cameras that must be passed over come first: one with the wrong tag, one disabled, and
  // one on an inactive object.
  MakeCamera({}, 5, "Untagged");
  MakeCamera({}, 5)->set_enabled(false);
  MakeCamera({}, 5)->gameObject()->SetActive(false);
  Camera* first = MakeCamera({}, 5);
  MakeCamera({}, 5);
  EXPECT_EQ(Camera::main(), first);
}

TEST_F(render, ScreenSizeStartsOverWithEachEngine) {
  Screen::SetResolution(800, 600);
  Restart();
  // The restart drops the 800 by 600 set above and returns to the default of 1920 by 1080.
  EXPECT_EQ(Screen::width(), 1920.0f);
  EXPECT_EQ(Screen::height(), 1080.0f);
}

TEST_F(render, MainCameraFollowsTagsOrderAndDestruction) {
  Camera* first = MakeCamera({}, 5);
  Camera* second = MakeCamera({}, 5);
  EXPECT_EQ(Camera::main(), first);
  first->gameObject()->set_tag("Untagged");
  EXPECT_EQ(Camera::main(), second) << "untagged";
  first->gameObject()->set_tag("MainCamera");
  // As a child of the second camera's object, the first now comes after it, although it was
  // created earlier and has its tag back.
  first->transform()->SetParent(second->transform());
  EXPECT_EQ(Camera::main(), second) << "moved below the other";
  engine::Destroy(second->gameObject());
  // Neither camera may be returned once the destroy is requested, even before a frame has run.
  EXPECT_EQ(Camera::main(), nullptr) << "destroy requested with its child";
  Frame();
  Camera* third = MakeCamera({}, 5);
  EXPECT_EQ(Camera::main(), third) << "made after a destruction";
}
