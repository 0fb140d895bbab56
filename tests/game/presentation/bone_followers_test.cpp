/*
 * Checks components that tie other objects to the bones of a skeleton: BackgroundAdder hangs
 * backgrounds on the bone a BoneSpawner made, SetShadowWithBone takes over a bone's x, and
 * BoneFollowerGraphicMultiObject places a UI object on a bone of a SkeletonGraphic. They share the
 * small skeleton from bone_test, so expected positions come from adding up its bone offsets.
 * Components get their fields before the first frame, and the results are read from parents,
 * active flags and positions after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/background_adder.h"
#include "game/presentation/bone_follower_graphic_multi_object.h"
#include "game/presentation/bone_spawner.h"
#include "game/presentation/set_shadow_with_bone.h"
#include "tests/game/presentation/bone_test_skeleton.h"
#include "tests/support/engine_fixture.h"

namespace {

struct Backgrounds {
  engine::GameObject* first = nullptr;
  engine::GameObject* second = nullptr;
};

// Both backgrounds start inactive, without a parent and at different places, so that being hung,
// shown or moved can each be told apart.
Backgrounds MakeBackgrounds() {
  Backgrounds b{engine::GameObject::Create("BG"), engine::GameObject::Create("BG_1")};
  b.first->transform()->set_position({1.0f, 2.0f, 0.0f});
  b.second->transform()->set_position({3.0f, 4.0f, 0.0f});
  b.first->SetActive(false);
  b.second->SetActive(false);
  return b;
}

}  // namespace

TEST(presentation, BackgroundAdderAtIndexOneHangsAtOnceAndSwapsOnTheFirstCompletion) {
  for (bool hideSecond : {false, true}) {
    SCOPED_TRACE(hideSecond);
    testing_support::TestEngine t;
    auto* go = bone_test::MakeSkeleton("Garbage");
    // The swap waits for an animation to complete, and looping brings further completions for the
    // second half of the test.
    go->GetComponent<engine::SkeletonAnimation>()->loop = true;
    go->GetComponent<engine::SkeletonAnimation>()->SetAnimationName("Idle");
    auto* spawner = go->AddComponent<game::BoneSpawner>();
    spawner->p_nameBone = "arm";
    Backgrounds bg = MakeBackgrounds();
    // p_index keeps its default here, with which the backgrounds hang in the first frame instead
    // of waiting for a listed animation.
    auto* adder = go->AddComponent<game::BackgroundAdder>();
    adder->p_background = bg.first;
    adder->p_background_1 = bg.second;
    adder->p_hideBG_1 = hideSecond;
    t.Frame();
    ASSERT_NE(spawner->LastBone(), nullptr);
    EXPECT_EQ(bg.first->transform()->parent(), spawner->LastBone()->transform());
    EXPECT_EQ(bg.second->transform()->parent(), spawner->LastBone()->transform());
    EXPECT_NEAR(bg.first->transform()->position().x, 1.0f, 1e-4f);  // kept where it was
    EXPECT_TRUE(bg.first->activeSelf());
    // p_hideBG_1 decides only whether the second background shows before the swap; it is hung on
    // the bone in both cases.
    EXPECT_EQ(bg.second->activeSelf(), !hideSecond);

    t.Frames(12);  // past the first completion of the 0.1 s loop
    EXPECT_FALSE(bg.first->activeSelf());
    EXPECT_TRUE(bg.second->activeSelf());
    // Later completions of the loop must leave the result alone rather than toggle the backgrounds
    // back.
    t.Frames(12);
    EXPECT_FALSE(bg.first->activeSelf());
    EXPECT_TRUE(bg.second->activeSelf());
  }
}

TEST(presentation, BackgroundAdderResetLocalPositionUsesTheWorldPosition) {
  testing_support::TestEngine t;
  auto* go = bone_test::MakeSkeleton("Garbage");
  auto* spawner = go->AddComponent<game::BoneSpawner>();
  spawner->p_nameBone = "wheel";
  Backgrounds bg = MakeBackgrounds();
  auto* adder = go->AddComponent<game::BackgroundAdder>();
  adder->p_background = bg.first;
  adder->p_resetLocalPosition = true;
  t.Frame();
  // The wheel bone sits at (30, 4), so keeping the world place would give a local position of
  // (-29, -2). With the reset, the old world coordinates are taken over unchanged as local ones.
  EXPECT_EQ(bg.first->transform()->localPosition(), (engine::Vector3{1.0f, 2.0f, 0.0f}));
  EXPECT_TRUE(bg.first->activeSelf());
}

TEST(presentation, BackgroundAdderAtAnotherIndexWaitsForThatAnimationOfTheBuilder) {
  struct Case {
    const char* label;
    bool withBuilder;
    // Position in the builder's animation list, which is Idle, Run. Index 0 therefore waits for
    // Idle, while 5 and -1 name no entry and never match.
    int index;
    const char* started;
    bool hung;
  };
  const Case cases[] = {
      {"listed animation starts", true, 0, "Idle", true},
      {"another animation starts", true, 0, "Run", false},
      {"index past the list", true, 5, "Idle", false},
      {"negative index", true, -1, "Idle", false},
      {"no builder", false, 0, "Idle", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    bone_test::Built built;
    if (c.withBuilder) {
      built = bone_test::MakeBuilt("Tank");
    } else {
      // The skeleton is ready at once here, but without a builder there is no list to look the
      // index up in, so the background is never hung.
      built.go = bone_test::MakeSkeleton("Tank");
      built.skeleton = built.go->GetComponent<engine::SkeletonAnimation>();
    }
    auto* spawner = built.go->AddComponent<game::BoneSpawner>();
    spawner->p_nameBone = "hand";
    Backgrounds bg = MakeBackgrounds();
    auto* adder = built.go->AddComponent<game::BackgroundAdder>();
    adder->p_background = bg.first;
    adder->p_index = c.index;
    t.Frame();
    // Built after a first frame, so that the spawner and the adder have already started and are
    // waiting for the skeleton. The pointer is null in the case without a builder.
    if (built.car != nullptr) built.car->ManualCreate({});
    t.Frame();
    EXPECT_EQ(bg.first->transform()->parent(), nullptr);  // nothing before the animation starts

    // Starting an animation is the trigger: with index 0, Idle hangs the background and Run leaves
    // it inactive and without a parent.
    built.skeleton->SetAnimationName(c.started);
    t.Frames(2);
    if (c.hung) {
      ASSERT_NE(spawner->LastBone(), nullptr);
      EXPECT_EQ(bg.first->transform()->parent(), spawner->LastBone()->transform());
      EXPECT_TRUE(bg.first->activeSelf());
    } else {
      EXPECT_EQ(bg.first->transform()->parent(), nullptr);
      EXPECT_FALSE(bg.first->activeSelf());
    }
  }
}

TEST(presentation, SetShadowWithBoneFollowsTheBoneAcrossAndKeepsItsHeightAndDepth) {
  testing_support::TestEngine t;
  auto* go = bone_test::MakeSkeleton("Steamroller");
  auto* shadow = engine::GameObject::Create("Shadow");
  // Only x is expected to change: it goes from 0 to the wheel's 30, while -5 and 2 belong to the
  // shadow.
  shadow->transform()->set_position({0.0f, -5.0f, 2.0f});
  auto* set = go->AddComponent<game::SetShadowWithBone>();
  set->p_Shadow = shadow;
  set->p_NameBone = "wheel";
  t.Frames(2);
  EXPECT_NEAR(shadow->transform()->position().x, 30.0f, 1e-4f);
  EXPECT_NEAR(shadow->transform()->position().y, -5.0f, 1e-4f);
  EXPECT_NEAR(shadow->transform()->position().z, 2.0f, 1e-4f);

  // The wheel is now at (40, 54). The shadow takes the 40, keeps its own new height of -7 instead
  // of 54, and has its depth put back from 9 to 2.
  go->transform()->set_position({10.0f, 50.0f, 0.0f});
  shadow->transform()->set_position({0.0f, -7.0f, 9.0f});
  t.Frames(2);
  EXPECT_NEAR(shadow->transform()->position().x, 40.0f, 1e-4f);
  EXPECT_NEAR(shadow->transform()->position().y, -7.0f, 1e-4f);
  EXPECT_NEAR(shadow->transform()->position().z, 2.0f, 1e-4f);  // the depth remembered at start
}

namespace {

struct UiRig {
  engine::GameObject* graphicObject = nullptr;
  engine::SkeletonGraphic* graphic = nullptr;
  engine::GameObject* follower = nullptr;
  game::BoneFollowerGraphicMultiObject* follow = nullptr;
};

// Builds a graphic at x = 100 and a follower either below it or apart from it. A child is judged
// by its local position and a separate object by its world position.
UiRig MakeUiRig(const std::string& bone, bool childOfGraphic) {
  UiRig r;
  r.graphicObject = engine::GameObject::Create("Graphic");
  r.graphicObject->transform()->set_position({100.0f, 0.0f, 0.0f});
  r.graphic = r.graphicObject->AddComponent<engine::SkeletonGraphic>();
  r.graphic->SetSkeletonDataAsset(engine::SkeletonDataAsset::FromText(bone_test::kSkeleton, "ui"));
  r.graphic->Initialize();
  r.follower = engine::GameObject::Create("Badge", childOfGraphic ? r.graphicObject->transform() : nullptr);
  r.follower->UseTransform<engine::RectTransform>();
  r.follow = r.follower->AddComponent<game::BoneFollowerGraphicMultiObject>();
  r.follow->boneName = bone;
  r.follow->SetSkeletonGraphic(r.graphic);
  return r;
}

}  // namespace

TEST(presentation, BoneFollowerGraphicMultiObjectPlacesAUiObjectOnTheBone) {
  testing_support::TestEngine t;
  // hand: body (0, 10) + arm (5, 0) + hand (3, 0) = (8, 10) skeleton units.
  UiRig child = MakeUiRig("hand", true);
  UiRig apart = MakeUiRig("hand", false);
  // With z left out, the depth of 7 set on the next line has to survive the frame.
  apart.follow->followZPosition = false;
  apart.follower->transform()->set_position({0.0f, 0.0f, 7.0f});
  t.Frame();
  // One skeleton unit is 100 UI units here, so (8, 10) becomes (800, 1000). The separate follower
  // also gets its graphic's x of 100, which makes 900.
  EXPECT_EQ(child.follower->transform()->localPosition(), (engine::Vector3{800.0f, 1000.0f, 0.0f}));
  const engine::Vector3 p = apart.follower->transform()->position();
  EXPECT_NEAR(p.x, 900.0f, 1e-3f);
  EXPECT_NEAR(p.y, 1000.0f, 1e-3f);
  EXPECT_NEAR(p.z, 7.0f, 1e-3f);
  EXPECT_EQ(child.follower->transform()->localScale(), engine::Vector3::One());

  // A mirrored skeleton flips the follower's y scale.
  child.graphic->skeleton()->scaleX = -1.0f;
  t.Frame();
  EXPECT_EQ(child.follower->transform()->localScale().y, -1.0f);
}

TEST(presentation, BoneFollowerGraphicMultiObjectLogsAMissingBoneAndTriesAgain) {
  testing_support::TestEngine t;
  // The skeleton has no such bone. The failed lookup is logged as an error and the follower stays
  // at its origin.
  UiRig rig = MakeUiRig("antenna", true);
  engine::LogCapture log;
  t.Frame();
  EXPECT_TRUE(log.Contains("Bone not found: antenna", engine::LogLevel::Error));
  EXPECT_EQ(rig.follower->transform()->localPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(rig.follow->SetBone("thumb"));
  EXPECT_EQ(rig.follow->boneName, "thumb");
  t.Frame();
  // Body (0, 10), arm (5, 0) and thumb (0, 2) add up to (5, 12), times 100. The earlier failure
  // must not keep the new name from being looked up.
  EXPECT_EQ(rig.follower->transform()->localPosition(), (engine::Vector3{500.0f, 1200.0f, 0.0f}));

  // Without a graphic: nothing happens, nothing is logged.
  engine::LogCapture quiet;
  rig.follow->SetSkeletonGraphic(nullptr);
  t.Frames(2);
  EXPECT_EQ(quiet.Count(engine::LogLevel::Error), 0u);
}
