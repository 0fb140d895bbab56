/*
 * Tests how canvas groups above a graphic shape its alpha and whether it can be interacted with.
 * The first test runs a table of two nested groups and compares the static queries, the graphic's
 * drawn colour and the entry in the draw list. The second changes a live hierarchy step by step
 * and checks that the colour and the canvas a graphic reports keep up with it.
 */
#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::CanvasGroup;

TEST_F(ui, CanvasGroupsCombineDownTheTree) {
  struct Case {
    const char* what;
    float outer, inner;
    bool outerEnabled, innerIgnoresParents;
    float alpha;
  };
  const Case cases[] = {
      {"both multiply", 0.5f, 0.4f, true, false, 0.2f},
      {"inner ignores the outer", 0.5f, 0.4f, true, true, 0.4f},
      {"a disabled group counts for nothing", 0.5f, 0.4f, false, false, 0.4f},
  };
  for (const Case& c : cases) {
    engine::Canvas* canvas = MakeCanvas(c.what);
    engine::RectTransform* panel = MakeRect("panel", canvas->transform());
    engine::RectTransform* row = MakeRect("row", panel);
    auto* icon = Add<engine::Image>(MakeRect("icon", row));
    // The icon's own alpha of 0.5 enters drawnColor() but not AlphaAt(). With both groups
    // multiplying, AlphaAt() gives 0.5 * 0.4 = 0.2 and the drawn alpha is 0.1.
    icon->set_color({1, 0, 0, 0.5f});
    auto* outer = Add<CanvasGroup>(panel);
    outer->set_alpha(c.outer);
    // Just the outer group forbids interaction, so the icon is interactable exactly when that
    // group is disabled or ignored by the inner one.
    outer->set_interactable(false);
    outer->set_enabled(c.outerEnabled);
    auto* inner = Add<CanvasGroup>(row);
    inner->set_alpha(c.inner);
    inner->set_ignoreParentGroups(c.innerIgnoresParents);
    EXPECT_NEAR(CanvasGroup::AlphaAt(*icon->gameObject()), c.alpha, 1e-6f) << c.what;
    EXPECT_NEAR(icon->drawnColor().a, c.alpha * 0.5f, 1e-6f) << c.what;
    EXPECT_EQ(CanvasGroup::InteractableAt(*icon->gameObject()), !c.outerEnabled || c.innerIgnoresParents)
        << c.what;
    Frame();
    const auto& drawn = engine::RenderSystem::Current()->drawList();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].color.a, c.alpha * 0.5f, 1e-6f) << c.what;
    // The canvas of this case is switched off because the next case expects a single entry in the
    // draw list.
    canvas->gameObject()->SetActive(false);
  }
}

// A graphic keeps what is above it between frames; moves, new groups and
// switched canvases must still show in the next frame's colour and canvas.
TEST_F(ui, DrawnAlphaAndCanvasFollowTheHierarchy) {
  engine::Canvas* outer = MakeCanvas("outer");
  engine::RectTransform* faded = MakeRect("faded", outer->transform());
  Add<CanvasGroup>(faded)->set_alpha(0.5f);
  engine::RectTransform* inner = MakeRect("inner", outer->transform());
  auto* innerCanvas = Add<engine::Canvas>(inner);
  auto* icon = Add<engine::Image>(MakeRect("icon", inner));
  Frame();
  EXPECT_EQ(icon->canvas(), innerCanvas);
  // The icon hangs under "inner", a sibling of "faded", so the group's 0.5 does not reach it.
  EXPECT_FLOAT_EQ(icon->drawnColor().a, 1.0f);
  // No frame runs between this switch and the check, so canvas() itself must notice the change.
  innerCanvas->set_enabled(false);
  EXPECT_EQ(icon->canvas(), outer) << "the nearer canvas switched off";
  icon->transform()->SetParent(faded);
  Frame();
  EXPECT_FLOAT_EQ(icon->drawnColor().a, 0.5f) << "moved into a group";
  EXPECT_FLOAT_EQ(engine::RenderSystem::Current()->drawList().at(0).color.a, 0.5f);
  auto* own = icon->gameObject()->AddComponent<CanvasGroup>();
  own->set_alpha(0.5f);
  // 0.5 from the group on "faded" times 0.5 from the icon's own group.
  EXPECT_FLOAT_EQ(icon->drawnColor().a, 0.25f) << "a group added on the graphic";
  own->set_ignoreParentGroups(true);
  EXPECT_FLOAT_EQ(icon->drawnColor().a, 0.5f) << "ignoring the groups above";
  engine::Destroy(own);
  Frame();
  // The same number as before the destruction, but it now comes from the group on "faded".
  EXPECT_FLOAT_EQ(icon->drawnColor().a, 0.5f) << "its own group destroyed";
}
