/*
 * Checks three small visual components by running engine frames and then reading what each left on
 * its renderer or skeleton: a sprite fade with a callback, a line drawn over three points and a
 * random start animation. Fields are set before the frames run, and the timed effects get some
 * frames more than they need, so that end states are compared and not a moment in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/animation_state.h"
#include "game/presentation/blind_effect.h"
#include "game/presentation/drawing_2line.h"
#include "game/presentation/set_anim_bots_start.h"
#include "tests/game/presentation/hud_test_support.h"

TEST(presentation, BlindEffectFadesItsSpriteAndCallsBackOnlyWithOne) {
  testing_support::TestEngine t;
  auto* blind = engine::GameObject::Create("Blind")->AddComponent<game::BlindEffect>();
  int calls = 0;
  // No p_image is set yet, so this fade must not report completion even after its full second has
  // passed.
  blind->FadeIn(1.0f, [&calls] { ++calls; });
  t.Frames(90);
  EXPECT_EQ(calls, 0);

  auto* sprite = engine::GameObject::Create("Cover")->AddComponent<engine::SpriteRenderer>();
  sprite->set_color({0, 0, 0, 0});
  blind->p_image = sprite;
  blind->FadeIn(1.0f, [&calls] { ++calls; });
  // These 65 frames have to cover the fade of one second, and the 95 below the one of 1.5 seconds.
  t.Frames(65);
  EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
  EXPECT_EQ(calls, 1);
  blind->FadeOut(1.5f, [&calls] { ++calls; });
  t.Frames(95);
  EXPECT_FLOAT_EQ(sprite->color().a, 0.0f);
  // The count goes from 1 to 2, so the fade-in's callback did not run a second time.
  EXPECT_EQ(calls, 2);
}

TEST(presentation, TickLineDrawsOnlyWithThreePoints) {
  testing_support::TestEngine t;
  auto make = [](std::size_t points) {
    auto* holder = engine::GameObject::Create("Tick");
    holder->transform()->set_localPosition({10, 20, 0});
    holder->SetActive(false);  // so the pen is set before its creation, as scene data does
    auto* pen = engine::GameObject::Create("Pen");
    // All points start out equal, so any other position found later was written by the component.
    pen->AddComponent<engine::LineRenderer>()->SetPositions(std::vector<engine::Vector3>(points, {1, 1, 0}));
    holder->AddComponent<game::Drawing2line>()->p_LineObj = pen;
    holder->SetActive(true);
    return pen->GetComponent<engine::LineRenderer>();
  };
  engine::LineRenderer* two = make(2);
  engine::LineRenderer* three = make(3);
  t.Frames(90);  // 0.4 s down, 0.7 s up

  EXPECT_EQ(two->GetPositions(), (std::vector<engine::Vector3>{{1, 1, 0}, {1, 1, 0}}));
  // The sorting layer is set even where there are too few points to draw.
  EXPECT_EQ(two->sortingLayerName(), "UI");
  // The points are offsets from the holder at (10, 20): (0, 50), (50, 0) and (170, 120) give (10,
  // 70), (60, 20) and (180, 140).
  EXPECT_EQ(three->GetPositions(), (std::vector<engine::Vector3>{{10, 70, 0}, {60, 20, 0}, {180, 140, 0}}));
}

TEST(presentation, BotStartsOnARandomAnimationOfItsListOrKeepsItsOwn) {
  testing_support::TestEngine t;
  engine::LogCapture log;
  auto* empty = engine::GameObject::Create("Empty");
  engine::SkeletonAnimation* kept = hud_test::AddSkeleton(empty, "Idle");
  empty->AddComponent<game::SetAnimBotsStart>();
  auto* listed = engine::GameObject::Create("Listed");
  engine::SkeletonAnimation* drawn = hud_test::AddSkeleton(listed, "Idle");
  // "Idle" is left out of the list, so either result proves that a choice was made.
  listed->AddComponent<game::SetAnimBotsStart>()->p_listAnim = {"Walk", "Draw"};
  t.Frame();

  EXPECT_EQ(kept->AnimationName(), "Idle");
  const std::string picked = drawn->AnimationName();
  EXPECT_TRUE(picked == "Walk" || picked == "Draw") << picked;
  // AddSkeleton starts the skeleton without looping, so the loop comes from the component.
  EXPECT_TRUE(drawn->state()->GetCurrent(0)->loop);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}
