#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {
void ExpectCorners(const RectTransform& r, Vector2 lo, Vector2 hi, const std::string& what) {
  const auto c = r.GetWorldCorners();
  EXPECT_NEAR(c[0].x, lo.x, 1e-3f) << what;
  EXPECT_NEAR(c[0].y, lo.y, 1e-3f) << what;
  EXPECT_NEAR(c[2].x, hi.x, 1e-3f) << what;
  EXPECT_NEAR(c[2].y, hi.y, 1e-3f) << what;
}

// Anchors the rect at its parent's top-right corner, `offset` from it.
void PinTopRightCorner(RectTransform& r, Vector2 offset) {
  r.set_anchorMin({1, 1});
  r.set_anchorMax({1, 1});
  r.set_anchoredPosition(offset);
}
}  // namespace

TEST_F(ui, RectCornersFollowAnchorsAndPivot) {
  // Parent: 200 x 100 centred on the world origin.
  RectTransform* parent = MakeRect("parent", nullptr, {200, 100});
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, at, size;
    Vector2 lo, hi;
  };
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {-10, -5}, {10, 5}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 10}, {-95, -45}, {-75, -35}},
      {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {30, 30}, {70, 20}, {100, 50}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-90, -45}, {90, 45}},
      {"stretched across, pivot at the bottom",
       {0, 0.5f},
       {1, 0.5f},
       {0.5f, 0},
       {0, 10},
       {0, 30},
       {-100, 10},
       {100, 40}},
  };
  for (const Case& c : cases) {
    RectTransform* r = MakeRect(c.what, parent);
    r->set_anchorMin(c.anchorMin);
    r->set_anchorMax(c.anchorMax);
    r->set_pivot(c.pivot);
    r->set_anchoredPosition(c.at);
    r->set_sizeDelta(c.size);
    ExpectCorners(*r, c.lo, c.hi, c.what);
    EXPECT_EQ(r->anchoredPosition(), c.at) << c.what;
  }
}

TEST_F(ui, ChildrenKeepTheirAnchoringWhenTheParentChanges) {
  RectTransform* parent = MakeRect("parent", nullptr, {200, 100});
  RectTransform* corner = MakeRect("corner", parent, {20, 20});
  PinTopRightCorner(*corner, {-10, -10});
  parent->set_sizeDelta({400, 300});
  ExpectCorners(*corner, {180, 130}, {200, 150}, "after resize");
  parent->set_localScale({2, 2, 1});
  parent->set_localEulerAngles({0, 0, 90});
  const auto c = corner->GetWorldCorners();
  EXPECT_NEAR(c[0].x, -260.0f, 1e-3f);  // (180, 130) doubled and turned a quarter
  EXPECT_NEAR(c[0].y, 360.0f, 1e-3f);

  // A local position written past the rect (a plain move) becomes its anchored position.
  corner->set_localPosition({0, 0, 0});
  EXPECT_EQ(corner->anchoredPosition(), Vector2(-200, -150));
}

TEST_F(ui, SceneDataPlacesRectsByTheirFields) {
  WriteScene("A", R"({"objects": [
    {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
     "children": [{"name": "Badge",
       "transform": {"type": "RectTransform", "position": [0, 0, 3],
                     "fields": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                "anchoredPosition": [-8, 8], "sizeDelta": [40, 20]}}}]}]})");
  engine::LogCapture log;
  engine().scenes().LoadScene("A");
  Frame();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  auto* badge = dynamic_cast<RectTransform*>(engine().world().Find("Badge")->transform());
  ASSERT_NE(badge, nullptr);
  // The overlay canvas covers the 800 x 600 screen in pixels.
  ExpectCorners(*badge, {752, 8}, {792, 28}, "badge");
  EXPECT_EQ(badge->localPosition().z, 3.0f);
}

TEST_F(ui, OverlayCanvasScalesToItsReferenceResolution) {
  engine::Canvas* canvas = MakeCanvas("canvas");
  canvas->set_referenceResolution({1600, 1200});
  RectTransform* topRight = MakeRect("topRight", canvas->transform(), {100, 50});
  topRight->set_anchorMin({1, 1});
  topRight->set_anchorMax({1, 1});
  topRight->set_pivot({1, 1});
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  ExpectCorners(*topRight, {750, 575}, {800, 600}, "at 800 x 600");
  engine::Screen::SetResolution(1600, 900);
  canvas->set_matchWidthOrHeight(1.0f);  // by height: 900 / 1200
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.75f);
  ExpectCorners(*topRight, {1525, 862.5f}, {1600, 900}, "at 1600 x 900");
}

// Rects keep their parent and child rects, and graphics and canvases their
// own rect, until the hierarchy changes: each change below is seen at once.
TEST_F(ui, RectsFollowChangesOfTheTree) {
  RectTransform* small = MakeRect("small", nullptr, {200, 100});
  RectTransform* large = MakeRect("large", nullptr, {400, 300});
  RectTransform* fill = MakeRect("fill", small, {0, 0});
  fill->set_anchorMin({0, 0});
  fill->set_anchorMax({1, 1});
  ExpectCorners(*fill, {-100, -50}, {100, 50}, "under the small rect");

  fill->SetParent(large, false);
  fill->Relayout();
  ExpectCorners(*fill, {-200, -150}, {200, 150}, "moved under the large rect");

  // A child added after its parent was laid out keeps its anchoring in
  // the parent's next change.
  RectTransform* late = MakeRect("late", large, {20, 20});
  PinTopRightCorner(*late, {-10, -10});
  large->set_sizeDelta({600, 400});
  ExpectCorners(*late, {280, 180}, {300, 200}, "added late, parent resized");
  ExpectCorners(*fill, {-300, -200}, {300, 200}, "moved, parent resized");

  // A graphic asked for its rect while on a plain transform finds the rect
  // that replaces it; so does a canvas made on an inactive object.
  auto* plain = engine::GameObject::Create("plain", large);
  auto* image = plain->AddComponent<engine::Image>();
  EXPECT_EQ(image->rectTransform(), nullptr);
  auto* rect = plain->UseTransform<RectTransform>();
  EXPECT_EQ(image->rectTransform(), rect);

  auto* sleeping = engine::GameObject::Create("sleeping");
  sleeping->SetActive(false);
  auto* canvas = sleeping->AddComponent<engine::Canvas>();
  EXPECT_EQ(canvas->rectTransform(), nullptr);
  sleeping->SetActive(true);
  ASSERT_NE(canvas->rectTransform(), nullptr);
  EXPECT_EQ(canvas->rectTransform(), sleeping->transform());
}
