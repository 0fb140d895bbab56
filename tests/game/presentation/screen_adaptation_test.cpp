#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/presentation/c_camera_multiple_resolution.h"
#include "game/presentation/camera_move_by_goal.h"
#include "game/presentation/position_multi_resolution.h"
#include "game/presentation/scale_multi_resolution.h"
#include "game/presentation/scale_obj_with_screen.h"
#include "game/presentation/screen_ratio.h"
#include "game/presentation/ui_controller_extention.h"
#include "game/presentation/zoom_camera.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::GameObject;
using game::CCameraMultipleResolution;
using Ratio = CCameraMultipleResolution::ScreenRatioType;
using Move = CCameraMultipleResolution::MoveDirection;

// A camera whose adapter is added inactive, so its fields are set before
// its creation runs.
CCameraMultipleResolution* AdaptedCamera(Move direction, engine::Vector2 range = {576, 768}) {
  auto* go = GameObject::Create("Main Camera");
  go->SetActive(false);
  go->AddComponent<engine::Camera>()->set_orthographicSize(5);
  auto* adapter = go->AddComponent<CCameraMultipleResolution>();
  adapter->p_MoveDirection = direction;
  adapter->p_OrthographicSizeRangeV2 = range;
  go->SetActive(true);
  return adapter;
}

}  // namespace

TEST(presentation, ScreenAdaptationAcrossScreens) {
  struct Case {
    float w, h;
    game::ScreenRatioClass cls;
    Ratio type;
    float size, sizeDiff, widthDiff, halfWidthDiff, objectScale;
    const char* layout;
  };
  const game::ScreenRatioClass k43 = game::ScreenRatioClass::R4_3;
  const game::ScreenRatioClass k169 = game::ScreenRatioClass::R16_9;
  const game::ScreenRatioClass k199 = game::ScreenRatioClass::R19_9;
  for (const Case& c : std::vector<Case>{
           {1024, 768, k43, Ratio::R_4_3, 768, 0, 0, 0, 1, "43"},
           {1280, 1024, k43, Ratio::Others, 768, 0, 85.3333f, -64, 1.0666667f, "43"},
           {1920, 1080, k169, Ratio::R_16_9, 576, 192, 480, 0, 0.75f, "169"},
           {2160, 1080, k199, Ratio::R_39_18, 576, 192, 720, 128, 0.6666667f, "199"},
           {2340, 1080, k199, Ratio::R_39_18, 576, 192, 900, 224, 0.6153846f, "199"},
           {2560, 1080, k199, Ratio::Others, 576, 192, 1120, 341.3333f, 0.5625f, "199"},
       }) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.w)) + "x" + std::to_string(static_cast<int>(c.h)));
    testing_support::TestEngine t;
    engine::Screen::SetResolution(c.w, c.h);
    EXPECT_EQ(game::CurrentScreenRatioClass(), c.cls);
    EXPECT_EQ(CCameraMultipleResolution::GetCurrentRatioType(), c.type);

    auto* camera = AdaptedCamera(Move::RIGHT_UP);
    EXPECT_EQ(camera->ScreenRatio_Type(), c.type);
    EXPECT_NEAR(camera->gameObject()->GetComponent<engine::Camera>()->orthographicSize(), c.size, 1e-3);
    EXPECT_NEAR(camera->OrthographicDiff(), c.sizeDiff, 1e-3);
    EXPECT_NEAR(camera->WidthSizeDiff(), c.widthDiff, 1e-2);
    // The horizontal shift is the growth of the half-width in world units.
    EXPECT_NEAR(camera->transform()->position().x, c.halfWidthDiff, 1e-2);
    EXPECT_NEAR(camera->transform()->position().y, c.sizeDiff, 1e-3);

    auto* scaled = GameObject::Create("scaled")->AddComponent<game::ScaleOBJWithScreen>();
    scaled->transform()->set_localScale({2, 2, 1});
    auto* holder = GameObject::Create("layouts");
    holder->SetActive(false);
    auto* variants = holder->AddComponent<game::UIControllerExtention>();
    auto* scale = holder->AddComponent<game::ScaleMultiResolution>();
    scale->scaleRatio_4_3 = 1;
    scale->scaleRatio_16_9 = 2;
    scale->scaleRatio_19_9 = 3;
    std::vector<GameObject*> layouts;
    for (const char* name : {"43", "169", "199"}) layouts.push_back(GameObject::Create(name));
    variants->screenFor43 = layouts[0];
    variants->screenFor169 = layouts[1];
    variants->screenFor199 = layouts[2];
    holder->SetActive(true);
    t.Frame();
    EXPECT_NEAR(scaled->transform()->localScale().x, 2 * c.objectScale, 1e-4);
    EXPECT_NEAR(scaled->transform()->localScale().z, c.objectScale, 1e-4);
    for (auto* layout : layouts)
      EXPECT_EQ(layout->activeSelf(), layout->name() == c.layout) << layout->name();
    EXPECT_EQ(holder->transform()->localScale().x, 1.0f + static_cast<float>(static_cast<int>(c.cls)));
  }
}

TEST(presentation, ScreenAdaptationEdgeCasesOfTheCameraAdapter) {
  testing_support::TestEngine t;
  engine::Screen::SetResolution(1920, 1080);
  // Limits authored the wrong way round still bound the size.
  auto* reversed = AdaptedCamera(Move::NONE, {768, 576});
  EXPECT_EQ(reversed->gameObject()->GetComponent<engine::Camera>()->orthographicSize(), 576);

  // A reference side of zero leaves the camera alone.
  auto* go = GameObject::Create("flat");
  go->SetActive(false);
  go->AddComponent<engine::Camera>()->set_orthographicSize(5);
  auto* flat = go->AddComponent<CCameraMultipleResolution>();
  flat->p_TargetAspectRatioV2 = {4, 0};
  flat->p_MoveDirection = Move::LEFT;
  go->SetActive(true);
  EXPECT_EQ(go->GetComponent<engine::Camera>()->orthographicSize(), 5);
  EXPECT_EQ(go->transform()->position(), (engine::Vector3{}));

  // NONE with custom positions: placed by type, left in place for Others.
  for (const auto& [w, expectedX] : std::vector<std::pair<float, float>>{{1920, 16}, {2560, 7}}) {
    engine::Screen::SetResolution(w, 1080);
    auto* placed = GameObject::Create("placed");
    placed->transform()->set_position({7, 0, -10});
    placed->SetActive(false);
    placed->AddComponent<engine::Camera>();
    auto* adapter = placed->AddComponent<CCameraMultipleResolution>();
    adapter->p_IsCustomPos = true;
    adapter->p_Ratio_16_9_CustomPos = {16, 9, -10};
    placed->SetActive(true);
    EXPECT_EQ(placed->transform()->position().x, expectedX);
  }
}

TEST(presentation, ScreenAdaptationZoomLandsExactlyAndTakesItsSteps) {
  for (const auto& [width, steps] : std::vector<std::pair<float, int>>{{1920, 27}, {1024, 51}, {2340, 22}}) {
    SCOPED_TRACE(width);
    testing_support::TestEngine t;
    engine::Screen::SetResolution(width, 1080);
    EXPECT_EQ(game::ZoomCamera::SizeSteps(), steps);
    auto* go = GameObject::Create("Main Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->set_orthographicSize(540);
    auto* zoom = go->AddComponent<game::ZoomCamera>();
    t.Frame();
    EXPECT_EQ(game::ZoomCamera::ST_Instance.get(), zoom);

    engine::InputSystem::current()->Tap({10, 10});  // no zoom yet: nothing
    t.Frame();
    EXPECT_EQ(camera->orthographicSize(), 540);

    zoom->ZoomIn({100, 50, 0});
    zoom->ZoomIn({-100, -50, 0});  // refused while zooming
    t.Frames(steps - 1);
    EXPECT_GT(camera->orthographicSize(), 250);
    t.Frames(60);
    EXPECT_EQ(camera->orthographicSize(), 250);
    EXPECT_EQ(go->transform()->position().x, 100);
    ASSERT_TRUE(zoom->isZoomedIn());

    engine::InputSystem::current()->Tap({10, 10});
    t.Frames(5);
    zoom->ZoomIn({-100, -50, 0});  // refused while zooming out
    t.Frames(60);
    EXPECT_EQ(camera->orthographicSize(), 540);
    EXPECT_EQ(go->transform()->position().x, 0);
  }
}

TEST(presentation, ScreenAdaptationCameraFollowsItsGoalOnlyWhenSwitchedOn) {
  testing_support::TestEngine t;
  auto* follower = GameObject::Create("camera")->AddComponent<game::CameraMoveByGoal>();
  auto* lost = GameObject::Create("lost")->AddComponent<game::CameraMoveByGoal>();
  auto* goal = GameObject::Create("goal");
  follower->transform()->set_position({10, 3, -10});
  follower->p_Goal = goal;
  t.Frame();
  game::CameraMoveByGoal::ST_MoveCamera = true;
  t.Frame();  // the distance is taken now: 10
  goal->transform()->set_position({5, 0, 0});
  t.Frame();
  EXPECT_EQ(follower->transform()->position(), (engine::Vector3{15, 3, -10}));
  EXPECT_EQ(lost->transform()->position(), (engine::Vector3{}));
  game::CameraMoveByGoal::ST_MoveCamera = false;
  goal->transform()->set_position({50, 0, 0});
  t.Frame();
  EXPECT_EQ(follower->transform()->position().x, 15);
}

TEST(presentation, ScreenAdaptationPositionVariantIsPlacedAtTheFirstFrame) {
  testing_support::TestEngine t;
  engine::Screen::SetResolution(2340, 1080);
  auto* placed = GameObject::Create("placed")->AddComponent<game::PositionMultiResolution>();
  placed->setPosition = true;
  placed->Position_19_9 = {19, 9, 0};
  t.Frame();
  EXPECT_EQ(placed->transform()->position(), (engine::Vector3{19, 9, 0}));
}
