/*
 * Covers the life of a skeleton component: when it builds its skeleton and state from an asset,
 * what it takes over from its own fields at that moment, and what a rebuild discards. Settings
 * such as the starting animation, skin and flip are assigned before Initialize, which applies
 * them. The asset's data is shared between components, while the pose and the playing animations
 * belong to one component.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_draw_item.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

using skeleton_test::EventLog;
using skeleton_test::kStep;
using skeleton_test::MakeAsset;
using Lines = std::vector<std::string>;

TEST_F(skeleton, ComponentBuildsOnlyOnInitializeOrLazilyAndOnlyOnceUnlessAsked) {
  auto* go = engine::GameObject::Create("builder");
  auto* sa = go->AddComponent<engine::SkeletonAnimation>();
  EXPECT_FALSE(sa->valid());
  // A frame without an asset must pass without building anything.
  Frame(kStep);  // nothing to build from
  EXPECT_FALSE(sa->valid());

  sa->SetSkeletonDataAsset(MakeAsset());
  sa->SetAnimationName("Run");  // before building: the starting animation
  sa->loop = true;
  EXPECT_EQ(sa->AnimationName(), "Run");
  sa->Initialize();
  ASSERT_TRUE(sa->valid());
  EXPECT_EQ(sa->state()->GetCurrent(0)->animationName(), "Run");
  engine::Skeleton* first = sa->skeleton();
  sa->Initialize(false);
  EXPECT_EQ(sa->skeleton(), first);
  // Marks the current build. A forced rebuild starts again from the setup pose, so the arm returns
  // to 90 degrees. Comparing pointers would prove less, as a new skeleton may land at a freed
  // address.
  sa->skeleton()->FindBone("arm")->rotation = 0.0f;
  sa->Initialize(true);
  EXPECT_FLOAT_EQ(sa->skeleton()->FindBone("arm")->rotation, 90.0f);

  sa->ClearSkeletonDataAsset();
  EXPECT_EQ(sa->SkeletonDataAssetRef(), nullptr);
  EXPECT_TRUE(sa->valid());  // clearing the asset keeps what was built

  auto* lazy = engine::GameObject::Create("lazy")->AddComponent<engine::SkeletonAnimation>();
  lazy->SetSkeletonDataAsset(MakeAsset());
  // Initialize is not called for this one; the frame builds it.
  Frame(kStep);
  EXPECT_TRUE(lazy->valid());
}

TEST_F(skeleton, AnimationNameSetsRestartsNothingForTheSameNameAndClearsOnEmpty) {
  auto* sa = skeleton_test::MakeSkeleton();
  sa->loop = true;
  sa->SetAnimationName("Run");
  Frame(kStep);
  EventLog log(*sa->state());
  // Setting the name already playing leaves the entry alone: a restart would reset the track time
  // from 0.125 to 0 and log events.
  sa->SetAnimationName("Run");
  EXPECT_FLOAT_EQ(sa->state()->GetCurrent(0)->trackTime(), kStep);
  EXPECT_TRUE(log.lines.empty());
  sa->SetAnimationName("Wrong");
  EXPECT_EQ(sa->AnimationName(), "Wrong");
  // The new entry takes its loop flag from the component, since SetAnimationName has no parameter
  // for it.
  EXPECT_TRUE(sa->state()->GetCurrent(0)->loop);
  sa->SetAnimationName("");
  EXPECT_EQ(sa->AnimationName(), "");
  EXPECT_EQ(sa->state()->GetCurrent(0), nullptr);
}

TEST_F(skeleton, SiblingsShareOneDataObjectButEachHasItsOwnSkeletonAndState) {
  auto asset = MakeAsset();
  auto* a = skeleton_test::MakeSkeleton("a", asset);
  auto* b = skeleton_test::MakeSkeleton("b", asset);
  EXPECT_EQ(&a->skeleton()->data(), &b->skeleton()->data());
  EXPECT_NE(a->skeleton(), b->skeleton());
  a->state()->SetAnimation(0, "Run", true);
  // At 0.25 s Run has moved a's body to 5, half of its 10 units. The sibling's body staying at 0
  // shows that animation writes to the component's own bones, not to the shared data.
  Frames(2, kStep);
  EXPECT_EQ(b->AnimationName(), "");
  EXPECT_NEAR(a->skeleton()->FindBone("body")->x, 5.0f, 1e-4f);
  EXPECT_NEAR(b->skeleton()->FindBone("body")->x, 0.0f, 1e-4f);
}

TEST_F(skeleton, InitialSkinFlipsAndColourApplyWhenBuilt) {
  auto* sa = engine::GameObject::Create("x")->AddComponent<engine::SkeletonAnimation>();
  sa->SetSkeletonDataAsset(MakeAsset());
  sa->initialSkinName = "red";
  sa->initialFlipX = true;
  sa->set_skeletonColor({1, 0, 0, 1});
  sa->Initialize();
  // The red skin supplies its own image for the body slot, so the path tells which skin was
  // applied during the build.
  EXPECT_EQ(sa->skeleton()->FindSlot("body")->attachment()->texturePath, "images/body_red.png");
  EXPECT_FLOAT_EQ(sa->skeleton()->scaleX, -1.0f);
  EXPECT_FLOAT_EQ(sa->skeleton()->scaleY, 1.0f);
  EXPECT_EQ(sa->skeletonColor(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(skeleton, HandlerMayRebuildOrDestroyItsSkeletonSafely) {
  auto* sa = skeleton_test::MakeSkeleton();
  sa->state()->SetAnimation(0, "Jump", false);
  int completes = 0;
  sa->state()->Complete.Subscribe([&](engine::TrackEntry&) {
    ++completes;
    // The state must survive until its running handler returns, although it has just been
    // replaced. The new state has neither this handler nor an animation.
    sa->Initialize(true);  // drops the state whose handler this is
  });
  // Jump completes in the third frame; the fourth runs on the rebuilt state, where a second
  // Complete would show up in the count.
  Frames(4, kStep);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(sa->valid());
  EXPECT_EQ(sa->AnimationName(), "");
  engine::Destroy(sa->gameObject());
  Frame(kStep);
}

TEST_F(skeleton, GraphicScalesSkeletonUnitsToCanvasPixels) {
  auto* go = engine::GameObject::Create("ui");
  auto* g = go->AddComponent<engine::SkeletonGraphic>();
  g->referencePixelsPerUnit = 100.0f;
  g->SetSkeletonDataAsset(MakeAsset());
  g->color = {1, 1, 1, 0.5f};
  g->Initialize();
  std::vector<engine::SkeletonDrawItem> items;
  g->CollectDrawItems(items);
  ASSERT_EQ(items.size(), 2u);
  // The body is 20 by 10 units around (0, 10), so its lower left corner is (-10, 5), and 100
  // pixels per unit give (-1000, 500).
  EXPECT_NEAR(items[0].corners[0].x, -1000.0f, 1e-2f);  // 20 units wide, centred
  EXPECT_NEAR(items[0].corners[0].y, 500.0f, 1e-2f);
  // The body slot declares no colour of its own, so the component's alpha comes through unchanged.
  EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
}
