/*
 * Starts the tween shortcuts for sprites, graphics, groups and rects side by side, runs past their
 * duration and checks the end values. It also covers a target destroyed in mid-tween and a null
 * target.
 */
#include <gtest/gtest.h>

#include "engine/render/render_tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tw = engine::tween;

TEST_F(ui, ShortcutTweensReachTheirEndValues) {
  engine::Canvas* canvas = MakeCanvas("canvas");
  engine::RectTransform* rect = MakeRect("panel", canvas->transform(), {100, 100}, {10, 20});
  auto* image = Add<engine::Image>(rect);
  auto* group = Add<engine::CanvasGroup>(rect);
  auto* sprite = engine::GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
  auto* gone = engine::GameObject::Create("gone")->AddComponent<engine::SpriteRenderer>();

  tw::ColorTo(sprite, {1, 0, 0, 1}, 0.2f);
  tw::Fade(image, 0.25f, 0.2f);
  tw::Fade(group, 0.0f, 0.2f);
  // Both axis tweens run on the same rect at once, so each may write only its own coordinate, or
  // the end value (50, -30) would not come out.
  tw::AnchorPosX(rect, 50.0f, 0.2f);
  tw::AnchorPosY(rect, -30.0f, 0.2f);
  tw::Fade(gone, 0.0f, 0.2f);
  // The fade on this sprite is still running, so the frames below must get by without its target.
  engine::Destroy(gone->gameObject());
  Frames(20);
  EXPECT_EQ(sprite->color(), (engine::Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(image->color().a, 0.25f);
  // Fading writes alpha alone; red keeps its starting value.
  EXPECT_FLOAT_EQ(image->color().r, 1.0f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(50, -30));
  // A null target gives back an inactive tween instead of failing.
  EXPECT_FALSE(tw::AnchorPos(nullptr, {}, 1.0f).IsActive());
}
