/*
 * Checks the game objects that SkeletonUtility spawns for bones, in both directions: in Follow
 * mode the bone's pose is written to the object, in Override mode the object's pose is written to
 * the bone. The copying happens during a frame, so a test moves a transform or animation, steps
 * once or more, then reads the other side. Expected positions are worked out by hand from the bone
 * offsets in the fixture's JSON.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_draw_item.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/skeleton_utility.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

using skeleton_test::kStep;
using skeleton_test::MakeSkeleton;

namespace {
// Leaves z out of the comparison; the skeleton's pose is checked in the plane only.
void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}
}  // namespace

TEST_F(skeleton, HierarchyFollowersAreNamedAfterTheirBonesAndFollowThem) {
  auto* sa = MakeSkeleton();
  sa->transform()->set_localPosition({100, 50, 0});
  sa->transform()->set_localEulerAngles({0, 0, 90});
  auto* utility = engine::SkeletonUtility::GetOrAdd(*sa->gameObject());
  EXPECT_EQ(engine::SkeletonUtility::GetOrAdd(*sa->gameObject()), utility);
  engine::GameObject* root = utility->SpawnHierarchy(engine::BoneFollowerMode::Follow);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "root");
  // Spawning again returns the existing root instead of creating a second one.
  EXPECT_EQ(utility->SpawnRoot(engine::BoneFollowerMode::Follow), root);
  engine::Transform* hand = root->transform()->Find("body/arm/hand");
  ASSERT_NE(hand, nullptr);
  // Hand at (5, 14) in the skeleton, which is turned 90 degrees.
  ExpectNear(hand->position(), {86, 55, 0});
  // Object and arm add 90 degrees each; wrapping makes -180 and 180 compare equal.
  EXPECT_NEAR(engine::WrapAngle360(hand->rotationZ()), 180.0f, 1e-3f);

  sa->state()->SetAnimation(0, "Run", true);
  Frames(2, kStep);  // the body moves 5 along skeleton x
  // Run is halfway through its 10-unit move, so the hand is at (10, 14), turned to (-14, 10).
  ExpectNear(hand->position(), {86, 60, 0});
}

TEST_F(skeleton, OverrideFollowerDrivesItsBoneAndEverythingOnIt) {
  auto* sa = MakeSkeleton();
  auto* utility = engine::SkeletonUtility::GetOrAdd(*sa->gameObject());
  engine::GameObject* root = utility->SpawnRoot(engine::BoneFollowerMode::Follow);
  engine::Skeleton& sk = *sa->skeleton();
  // The hand gets no follower of its own here, so its movement below can come only from the arm
  // bone.
  engine::GameObject* body =
      utility->SpawnBone(*sk.FindBone("body"), root->transform(), engine::BoneFollowerMode::Follow);
  engine::GameObject* arm =
      utility->SpawnBone(*sk.FindBone("arm"), body->transform(), engine::BoneFollowerMode::Override);
  EXPECT_EQ(arm->name(), "arm");
  EXPECT_EQ(arm->transform()->parent(), body->transform());
  ExpectNear(arm->transform()->position(), {5, 10, 0});  // spawned where the bone is

  arm->transform()->set_position({8, 12, 0});
  arm->transform()->set_rotationZ(0.0f);
  Frame(kStep);
  EXPECT_NEAR(sk.FindBone("arm")->worldX(), 8.0f, 1e-3f);
  EXPECT_NEAR(sk.FindBone("arm")->worldY(), 12.0f, 1e-3f);
  // The hand hangs 4 along the arm, which now points along x.
  EXPECT_NEAR(sk.FindBone("hand")->worldX(), 12.0f, 1e-3f);
  EXPECT_NEAR(sk.FindBone("hand")->worldY(), 12.0f, 1e-3f);
  std::vector<engine::SkeletonDrawItem> items;
  sa->CollectDrawItems(items);
  ASSERT_EQ(items.size(), 2u);
  // The splash is centred on the hand at x = 12, so its left corner is at 12 - 1 = 11, showing
  // that the override reaches the drawn quads too.
  EXPECT_NEAR(items[1].corners[0].x, 11.0f, 1e-3f);  // the splash, 2 wide, on the hand
}

TEST_F(skeleton, FollowerModeSwitchesAtRunTime) {
  auto* sa = MakeSkeleton();
  auto* utility = engine::SkeletonUtility::GetOrAdd(*sa->gameObject());
  engine::GameObject* root = utility->SpawnHierarchy(engine::BoneFollowerMode::Follow);
  engine::Transform* body = root->transform()->Find("body");
  body->set_localPosition({30, 10, 0});
  Frame(kStep);
  EXPECT_NEAR(body->localPosition().x, 0.0f, 1e-3f);  // followed back onto the bone
  // The mode must change before the next frame, or the position set below would be overwritten
  // like the first one.
  body->gameObject()->GetComponent<engine::BoneFollower>()->mode = engine::BoneFollowerMode::Override;
  body->set_localPosition({30, 10, 0});
  Frame(kStep);
  EXPECT_NEAR(sa->skeleton()->FindBone("body")->worldX(), 30.0f, 1e-3f);
  // The arm's follower, still following, moves with its bone.
  EXPECT_NEAR(body->Find("arm")->position().x, 35.0f, 1e-3f);
}

TEST_F(skeleton, FollowerOfAUiSkeletonWorksInCanvasPixels) {
  auto* go = engine::GameObject::Create("ui");
  auto* g = go->AddComponent<engine::SkeletonGraphic>();
  g->referencePixelsPerUnit = 100.0f;
  g->SetSkeletonDataAsset(skeleton_test::MakeAsset());
  g->Initialize();
  auto* utility = engine::SkeletonUtility::GetOrAdd(*go);
  engine::GameObject* root = utility->SpawnHierarchy(engine::BoneFollowerMode::Follow);
  Frame(kStep);
  // The hand at (5, 14) is scaled by 100 pixels per unit.
  ExpectNear(root->transform()->Find("body/arm/hand")->position(), {500, 1400, 0});
}
