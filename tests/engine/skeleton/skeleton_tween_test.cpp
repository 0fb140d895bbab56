/*
 * Runs colour tweens on skeletons frame by frame: they must pass through values in between, end
 * exactly on the target and stop quietly when the skeleton is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/skeleton/skeleton_tweens.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

TEST_F(skeleton, ColourTweensFadeTheSkeletonAndStopWithIt) {
  auto* sa = skeleton_test::MakeSkeleton();
  engine::tween::FadeSkeleton(sa, 0.0f, 0.5f);
  engine::tween::SkeletonColor(skeleton_test::MakeSkeleton("red"), {1, 0, 0, 1}, 0.25f);
  // Two steps make 0.25 s, half of the fade's 0.5 s but the whole of the red tween.
  Frames(2, skeleton_test::kStep);
  EXPECT_GT(sa->skeletonColor().a, 0.0f);  // on its way
  EXPECT_LT(sa->skeletonColor().a, 1.0f);
  Frames(2, skeleton_test::kStep);
  EXPECT_FLOAT_EQ(sa->skeletonColor().a, 0.0f);
  EXPECT_EQ(engine().world().Find("red")->GetComponent<engine::SkeletonAnimation>()->skeletonColor(),
            (engine::Color{1, 0, 0, 1}));

  auto* dying = skeleton_test::MakeSkeleton("dying");
  engine::tween::FadeSkeleton(dying, 0.0f, 1.0f);
  engine::Destroy(dying->gameObject());
  Frames(10, skeleton_test::kStep);  // the tween dies silently with its target
}
