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
    icon->set_color({1, 0, 0, 0.5f});
    auto* outer = Add<CanvasGroup>(panel);
    outer->set_alpha(c.outer);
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
    canvas->gameObject()->SetActive(false);
  }
}
