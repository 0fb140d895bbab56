/*
 * Checks which graphic a screen point hits. Points go through the combined raycast over the
 * canvases' raycasters, and the name of the first hit is compared with the expected one. The
 * overlay test covers sibling order, canvas order and the switches that take a graphic or a whole
 * caster out of play; the other test turns screen points into world positions through a camera.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::GraphicRaycaster;
using engine::Vector2;

namespace {
// Relies on RaycastAll() putting the topmost hit first. An empty result becomes "none", so the
// tables can hold plain names.
std::string TopHit(Vector2 at) {
  const auto hits = GraphicRaycaster::RaycastAll(at);
  return hits.empty() ? "none" : hits.front().target->name();
}
}  // namespace

TEST_F(ui, RaycasterPicksTheTopmostGraphicAndCanBeSwitchedOff) {
  // Screen 800 x 600; rects are placed from the screen's centre (400, 300).
  engine::Canvas* lower = MakeCanvas("lower", 0);
  auto* lowerCaster = lower->gameObject()->AddComponent<GraphicRaycaster>();
  Add<engine::Image>(MakeRect("back", lower->transform(), {300, 300}));
  auto* front = Add<engine::Image>(MakeRect("front", lower->transform(), {200, 200}));
  // Last sibling and larger than the others, so it would win at the centre if it still took
  // raycasts.
  Add<engine::Image>(MakeRect("decoration", lower->transform(), {400, 400}))->set_raycastTarget(false);
  engine::Canvas* upper = MakeCanvas("upper", 3);
  auto* upperCaster = upper->gameObject()->AddComponent<GraphicRaycaster>();
  // Centred on (300, 300) and 50 wide, so it covers 275 to 325 on both axes.
  Add<engine::Image>(MakeRect("popup", upper->transform(), {50, 50}, {-100, 0}));

  struct Case {
    const char* what;
    Vector2 at;
    const char* top;
  };
  // In pixels, "front" covers x 300 to 500 and y 200 to 400, "back" x 250 to 550 and y 150 to 450.
  // (260, 160) therefore lies in "back" alone.
  for (const Case& c :
       {Case{"later sibling above earlier", {400, 300}, "front"},
        Case{"higher canvas above", {300, 300}, "popup"}, Case{"only the back is there", {260, 160}, "back"},
        Case{"nothing under the point", {10, 10}, "none"}}) {
    EXPECT_EQ(TopHit(c.at), c.top) << c.what;
  }
  std::vector<engine::RaycastResult> hits;
  lowerCaster->Raycast({400, 300}, hits);
  // Two hits, not three: "decoration" also covers the point but is no raycast target.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1].target->name(), "back");
  EXPECT_EQ(hits[0].raycasterPriority, GraphicRaycaster::kOverlayPriority);

  upperCaster->set_enabled(false);
  EXPECT_FALSE(upperCaster->raycastEnabled());
  // x = 300 is exactly the left edge of "front", so this also needs the edge to count as inside.
  EXPECT_EQ(TopHit({300, 300}), "front");
  Add<engine::CanvasGroup>(front->rectTransform())->set_blocksRaycasts(false);
  EXPECT_EQ(TopHit({400, 300}), "back");
  lowerCaster->set_enabled(false);
  EXPECT_EQ(TopHit({400, 300}), "none");
}

TEST_F(ui, WorldCanvasIsHitThroughTheMainCamera) {
  auto* cameraObject = engine::GameObject::Create("camera");
  // The canvas and the raycaster are given no camera, so the tag is what marks this one as the
  // main camera.
  cameraObject->set_tag("MainCamera");
  cameraObject->transform()->set_position({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>()->set_orthographicSize(3.0f);  // 8 x 6 units on 800 x 600
  engine::Canvas* canvas = MakeCanvas("world");
  canvas->set_renderMode(engine::RenderMode::WorldSpace);
  canvas->gameObject()->AddComponent<GraphicRaycaster>();
  canvas->rectTransform()->set_sizeDelta({4, 2});
  canvas->rectTransform()->set_anchoredPosition({0, 0});  // placed by its own rect from now on
  // Covers x 0 to 2 and y -1 to 1 in world units. World (-1, 0) is still on the 4 x 2 canvas but
  // beside the sign.
  Add<engine::Image>(MakeRect("sign", canvas->transform(), {2, 2}, {1, 0}));
  EXPECT_EQ(TopHit({500, 300}), "sign");  // world (1, 0)
  EXPECT_EQ(TopHit({300, 300}), "none");  // world (-1, 0)
}
