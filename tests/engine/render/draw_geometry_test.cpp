#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

using engine::DrawEntry;
using engine::GameObject;
using engine::Vector2;

namespace {

struct Corner {
  Vector2 position;
  Vector2 uv;
};

// The quad's four corners in drawing order, checked with the two
// triangles that cover it.
void ExpectQuad(const DrawEntry& entry, const std::array<Corner, 4>& expected, const std::string& what) {
  ASSERT_EQ(entry.vertices.size(), 4u) << what;
  EXPECT_EQ(entry.indices, (std::vector<int>{0, 1, 2, 0, 2, 3})) << what;
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(entry.vertices[i].position.x, expected[i].position.x, 1e-3f) << what << " corner " << i;
    EXPECT_NEAR(entry.vertices[i].position.y, expected[i].position.y, 1e-3f) << what << " corner " << i;
    EXPECT_NEAR(entry.vertices[i].uv.x, expected[i].uv.x, 1e-5f) << what << " corner " << i;
    EXPECT_NEAR(entry.vertices[i].uv.y, expected[i].uv.y, 1e-5f) << what << " corner " << i;
  }
}

const DrawEntry& OnlyEntry() {
  const auto& list = engine::RenderSystem::Current()->drawList();
  EXPECT_EQ(list.size(), 1u);
  return list.front();
}

// 800 x 600 pixels through a camera of half-height 3 at (2, 1): 100 pixels
// a unit, the camera's point at the screen's middle.
void MakeCameraAt21() {
  engine::Screen::SetResolution(800, 600);
  auto* go = GameObject::Create("Camera");
  go->set_tag("MainCamera");
  go->transform()->set_position({2.0f, 1.0f, -10.0f});
  go->AddComponent<engine::Camera>()->set_orthographicSize(3.0f);
}

}  // namespace

// The upper-right quarter of a 16 x 8 texture, pivot a quarter in, 4 pixels
// a unit, under a parent turned 90 degrees and scaled 2 at (3, 1).
TEST_F(render, SpriteCornersFollowPivotParentAndCamera) {
  MakeCameraAt21();
  auto texture = std::make_shared<engine::Texture2D>(16, 8);
  auto* parent = GameObject::Create("parent");
  parent->transform()->set_position({3.0f, 1.0f, 0.0f});
  parent->transform()->set_localEulerAngles({0.0f, 0.0f, 90.0f});
  parent->transform()->set_localScale({2.0f, 2.0f, 1.0f});
  auto* sprite = GameObject::Create("sprite", parent->transform())->AddComponent<engine::SpriteRenderer>();
  sprite->set_sprite(engine::Sprite::Create(texture, {8, 4, 8, 4}, {0.25f, 0.5f}, 4.0f));
  sprite->set_color({1.0f, 0.5f, 0.25f, 0.75f});
  Frame();

  // Local box x -0.5..1.5, y -0.5..0.5; doubled, turned (x, y) -> (-y, x),
  // moved to (3, 1), seen from (2, 1).
  const Vector2 uvLowerLeft{0.5f, 0.5f}, uvLowerRight{1.0f, 0.5f}, uvUpperRight{1.0f, 0.0f},
      uvUpperLeft{0.5f, 0.0f};
  ExpectQuad(OnlyEntry(),
             {{{{600, 200}, uvLowerLeft},
               {{600, 600}, uvLowerRight},
               {{400, 600}, uvUpperRight},
               {{400, 200}, uvUpperLeft}}},
             "plain");
  EXPECT_EQ(OnlyEntry().vertices[2].color, (engine::Color{1.0f, 0.5f, 0.25f, 0.75f}));
  EXPECT_TRUE(OnlyEntry().throughCamera);

  // Mirrored about the pivot (world y 1 after the turn): the local box
  // becomes x -1.5..0.5, and each corner keeps its texture point.
  sprite->set_flipX(true);
  Frame();
  ExpectQuad(OnlyEntry(),
             {{{{600, 400}, uvLowerLeft},
               {{600, 0}, uvLowerRight},
               {{400, 0}, uvUpperRight},
               {{400, 400}, uvUpperLeft}}},
             "flipped");
}

// A stretched image over the middle half of the width and the lower half
// of the height, at two screen sizes, under a half-transparent group.
TEST_F(render, UIImageCornersFollowTheAnchorsAtEveryScreenSize) {
  engine::Screen::SetResolution(800, 600);
  auto* canvas = GameObject::Create("canvas")->AddComponent<engine::Canvas>();
  auto* rect = GameObject::Create("image", canvas->transform())->UseTransform<engine::RectTransform>();
  rect->set_anchorMin({0.25f, 0.0f});
  rect->set_anchorMax({0.75f, 0.5f});
  rect->set_sizeDelta({0.0f, 0.0f});
  rect->set_anchoredPosition({0.0f, 0.0f});
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->set_color({0.2f, 0.4f, 0.6f, 1.0f});
  canvas->gameObject()->AddComponent<engine::CanvasGroup>()->set_alpha(0.5f);

  struct Case {
    float width, height;
    std::array<Vector2, 4> corners;
  };
  for (const Case& c : {Case{800, 600, {{{200, 0}, {600, 0}, {600, 300}, {200, 300}}}},
                        Case{1000, 500, {{{250, 0}, {750, 0}, {750, 250}, {250, 250}}}}}) {
    engine::Screen::SetResolution(c.width, c.height);
    Frame();
    const std::string what = std::to_string(static_cast<int>(c.width)) + " wide";
    ExpectQuad(
        OnlyEntry(),
        {{{c.corners[0], {0, 1}}, {c.corners[1], {1, 1}}, {c.corners[2], {1, 0}}, {c.corners[3], {0, 0}}}},
        what);
    EXPECT_FALSE(OnlyEntry().throughCamera) << what;
    EXPECT_EQ(OnlyEntry().vertices[0].color, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f})) << what;
  }
}

// The body quad of the test skeleton, cut from its atlas region of a
// 64 x 32 page, seen through a camera of one pixel a unit.
TEST_F(render, SkeletonQuadCarriesItsCornersAndAtlasRegion) {
  engine::Screen::SetResolution(800, 600);
  auto* cameraObject = GameObject::Create("Camera");
  cameraObject->set_tag("MainCamera");
  cameraObject->AddComponent<engine::Camera>()->set_orthographicSize(300.0f);
  std::string error;
  auto atlas = engine::Atlas::Parse(
      R"({"pages": [{"name": "page", "texture": "images/page.png", "width": 64, "height": 32, "regions": [
            {"name": "images/body.png", "x": 8, "y": 4, "width": 20, "height": 10},
            {"name": "images/splash.png", "x": 0, "y": 0, "width": 2, "height": 2}]}]})",
      "test.atlas", error);
  ASSERT_TRUE(atlas) << error;
  auto asset =
      engine::SkeletonDataAsset::FromText(skeleton_test::kSkeletonJson, "tester.json", 1.0f, {atlas});
  auto material = std::make_shared<engine::Material>();
  material->set_mainTexture(std::make_shared<engine::Texture2D>(64, 32));
  asset->materials = {material};
  skeleton_test::MakeSkeleton("paged", asset)->transform()->set_position({50.0f, 0.0f, 0.0f});
  Frame();

  const auto& list = engine::RenderSystem::Current()->drawList();
  ASSERT_EQ(list.size(), 2u);
  // 20 x 10 around the body bone at y 10, the object at x 50.
  ExpectQuad(list.front(),
             {{{{440, 305}, {0.125f, 0.875f}},
               {{460, 305}, {0.4375f, 0.875f}},
               {{460, 315}, {0.4375f, 0.5625f}},
               {{440, 315}, {0.125f, 0.5625f}}}},
             "body");
}
