/*
 * Checks the live Skeleton: finding bones and slots, world positions, skins, setup pose, animation
 * and the draw items made from the result. Local values can be written at any time, but world
 * values follow only after UpdateWorldTransform or a frame, so tests change a value, update, then
 * read. The hand at (5, 14) is the common reference point, reached through root, body and arm.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_draw_item.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

using skeleton_test::kStep;
using skeleton_test::MakeSkeleton;

TEST_F(skeleton, BonesAndSlotsAreFoundByNameWithTheirHierarchyAndWorldPose) {
  engine::Skeleton& sk = *MakeSkeleton()->skeleton();
  ASSERT_EQ(sk.rootBone()->name(), "root");
  engine::Bone* body = sk.FindBone("body");
  ASSERT_NE(body, nullptr);
  ASSERT_EQ(body->children().size(), 1u);
  EXPECT_EQ(body->children()[0]->name(), "arm");
  EXPECT_EQ(body->parent(), sk.rootBone());
  engine::Bone* hand = sk.FindBone("hand");
  // arm sits 5 along the body and turns 90 degrees, so the hand is 4 above it.
  EXPECT_NEAR(hand->worldX(), 5.0f, 1e-4f);
  EXPECT_NEAR(hand->worldY(), 14.0f, 1e-4f);
  EXPECT_NEAR(hand->WorldRotationX(), 90.0f, 1e-4f);
  EXPECT_EQ(sk.FindBone("Nope"), nullptr);

  engine::Slot* splash = sk.FindSlot("Loading_Wumba/Effect_Nuoc2");
  ASSERT_NE(splash, nullptr);
  // The slot hangs on the hand, the last bone of the chain, so it moves with every bone above it.
  EXPECT_EQ(&splash->bone(), hand);
  EXPECT_FLOAT_EQ(splash->color.a, 0.5f);
  // The slash is part of the slot's name and not a path, so the part before it finds nothing.
  EXPECT_EQ(sk.FindSlot("Loading_Wumba"), nullptr);

  // The local pose is writable; world values follow at the next update.
  body->x = 3.0f;
  sk.UpdateWorldTransform();
  // Moving the body 3 to the right carries its children along: 5 + 3 = 8.
  EXPECT_NEAR(hand->worldX(), 8.0f, 1e-4f);
}

// The flip multiplies the hand's unflipped (5, 14) by the two scales, so (-1, 1) gives (-5, 14).
TEST_F(skeleton, FlippedSkeletonMirrorsItsWorldPose) {
  struct Case {
    float scaleX, scaleY, handX, handY;
  };
  const Case cases[] = {{1, 1, 5, 14}, {-1, 1, -5, 14}, {1, -1, 5, -14}, {-1, -1, -5, -14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scaleX << " " << c.scaleY);
    auto* sa = MakeSkeleton();
    sa->skeleton()->scaleX = c.scaleX;
    sa->skeleton()->scaleY = c.scaleY;
    // The scales are only stored above; the frame recomputes the world values from them.
    Frame(kStep);
    engine::Bone* hand = sa->skeleton()->FindBone("hand");
    EXPECT_NEAR(hand->worldX(), c.handX, 1e-4f);
    EXPECT_NEAR(hand->worldY(), c.handY, 1e-4f);
    engine::Destroy(sa->gameObject());
  }
}

TEST_F(skeleton, SkinSwitchThenSetupPoseShowsTheNewSkinsAttachments) {
  engine::Skeleton& sk = *MakeSkeleton()->skeleton();
  engine::Slot* body = sk.FindSlot("body");
  engine::Slot* splash = sk.FindSlot("Loading_Wumba/Effect_Nuoc2");
  EXPECT_EQ(body->attachment()->texturePath, "images/body.png");
  ASSERT_TRUE(sk.SetSkin("red"));
  // The slots are put back to setup after the skin change so that they take their attachments from
  // the new skin.
  sk.SetSlotsToSetupPose();
  EXPECT_EQ(body->attachment()->texturePath, "images/body_red.png");
  // Slots the skin leaves out keep the default skin's attachment.
  ASSERT_NE(splash->attachment(), nullptr);
  EXPECT_EQ(splash->attachment()->texturePath, "images/splash.png");
}

TEST_F(skeleton, SetupPoseResetsBonesSlotsOrBoth) {
  struct Case {
    const char* name;
    // A pointer to member function lets one loop body try all three resets.
    void (engine::Skeleton::*reset)();
    bool bonesReset, slotsReset;
  };
  const Case cases[] = {
      {"all", &engine::Skeleton::SetToSetupPose, true, true},
      {"bones", &engine::Skeleton::SetBonesToSetupPose, true, false},
      {"slots", &engine::Skeleton::SetSlotsToSetupPose, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* sa = MakeSkeleton();
    engine::Skeleton& sk = *sa->skeleton();
    sk.FindBone("arm")->rotation = 10.0f;
    sk.FindSlot("body")->color.a = 0.0f;
    sk.SetAttachment("body", "");
    (sk.*c.reset)();
    // Comparing two booleans checks both directions: a reset must restore what it covers and must
    // also leave the rest changed. The bone-only reset therefore has to keep the body's alpha at
    // 0.
    EXPECT_EQ(sk.FindBone("arm")->rotation == 90.0f, c.bonesReset);
    EXPECT_EQ(sk.FindSlot("body")->color.a == 1.0f, c.slotsReset);
    EXPECT_EQ(sk.FindSlot("body")->attachment() != nullptr, c.slotsReset);
    engine::Destroy(sa->gameObject());
  }
}

TEST_F(skeleton, AnimationsPoseBonesAndSlotsAndReplacedOnesLeaveTheSetupPose) {
  auto* sa = MakeSkeleton();
  engine::Skeleton& sk = *sa->skeleton();
  sa->state()->SetAnimation(0, "Run", true);
  Frames(2, kStep);  // 0.25 s: half way along the translate keys
  // The body's x runs from 0 to 10 over 0.5 s, so 0.25 s gives 5.
  EXPECT_NEAR(sk.FindBone("body")->x, 5.0f, 1e-4f);
  EXPECT_NEAR(sk.FindBone("body")->worldX(), 5.0f, 1e-4f);
  // Wrong does not move the body: it goes back to its setup place.
  sa->state()->SetAnimation(0, "Wrong", true);
  Frame(kStep);
  EXPECT_NEAR(sk.FindBone("body")->x, 0.0f, 1e-4f);
  // Rotation keys add to the setup pose: the arm's own 90 degrees plus 20 from the animation.
  EXPECT_NEAR(sk.FindBone("arm")->rotation, 90.0f + 20.0f, 1e-3f);
  // Jump hides the body slot from 0.125 s.
  sa->state()->SetAnimation(0, "Jump", false);
  Frame(kStep);
  EXPECT_EQ(sk.FindSlot("body")->attachment(), nullptr);
}

TEST_F(skeleton, DrawItemsCarryTintRendererSettingsAndSkipHiddenSlots) {
  auto* sa = MakeSkeleton();
  sa->gameObject()->transform()->set_localPosition({100, 0, 0});
  sa->renderer().sortingLayerName = "UI";
  sa->renderer().sortingOrder = 4;
  sa->set_skeletonColor({1, 1, 1, 0.5f});
  std::vector<engine::SkeletonDrawItem> items;
  sa->CollectDrawItems(items);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].texturePath, "images/body.png");
  EXPECT_EQ(items[0].sortingLayerName, "UI");
  EXPECT_EQ(items[0].sortingOrder, 4);
  EXPECT_FLOAT_EQ(items[1].color.a, 0.25f);          // skeleton 0.5 x slot 0.5
  // The object stands at x 100, and half of the body's 20 is 10, so the first corner is at 90. The
  // bone is 10 up and the corner 5 below it, which gives the y of 5.
  EXPECT_NEAR(items[0].corners[0].x, 90.0f, 1e-4f);  // body 20 wide, centred on the bone
  EXPECT_NEAR(items[0].corners[0].y, 5.0f, 1e-4f);

  sa->skeleton()->FindSlot("Loading_Wumba/Effect_Nuoc2")->color.a = 0.0f;
  // The vector is used again, so it is emptied before each collect to keep old items out of the
  // count. A slot with alpha 0 gives no item even though it still has its attachment.
  items.clear();
  sa->CollectDrawItems(items);
  EXPECT_EQ(items.size(), 1u);
  sa->renderer().enabled = false;
  items.clear();
  sa->CollectDrawItems(items);
  EXPECT_TRUE(items.empty());
  EXPECT_TRUE(sa->enabled());  // the renderer's switch is its own
}
