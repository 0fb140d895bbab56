/*
 * Checks CrclMnRt, a wheel that follows the finger one to one and, once released, settles on the
 * nearest of its equal parts. StartedSnappingWheel builds it and steps one frame; pointer input or
 * RotateRound then moves it, and its events are counted along the way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/journey/crcl_mn_rt.h"
#include "tests/game/journey/journey_test_support.h"

namespace {

using game::CrclMnRt;
using journey_test::Input;
using journey_test::json;
using journey_test::kStep;

// Twelve parts make stops 30 degrees apart. The frame before the return starts the wheel, so
// PnlPos can be used by OnCircle.
CrclMnRt* StartedSnappingWheel(testing_support::TestEngine& t) {
  json wheel = {{"name", "Wheel"},
                {"transform", journey_test::Rect({0, 0}, {800, 800})},
                {"components",
                 {{{"type", "Image"}},
                  {{"type", "EventTrigger"}},
                  {{"type", "CrclMnRt"},
                   {"fields", {{"m_isElastic", true}, {"m_nPart", 12}, {"m_fElasticity", 0.4}}}}}}};
  journey_test::Build({journey_test::PixelCamera(), journey_test::Canvas({wheel})});
  t.Frame(kStep);
  return journey_test::Find("Wheel")->GetComponent<CrclMnRt>();
}

engine::Vector2 OnCircle(const CrclMnRt& wheel, float degrees) {
  const float r = degrees * 3.14159265f / 180.0f;
  return {wheel.PnlPos.x + 300.0f * std::cos(r), wheel.PnlPos.y + 300.0f * std::sin(r)};
}

}  // namespace

TEST(journey, SnappingWheelFollowsTheDragThenSettlesOnTheNearestPart) {
  testing_support::TestEngine t;
  CrclMnRt* wheel = StartedSnappingWheel(t);
  ASSERT_NE(wheel, nullptr);
  int dragEvents = 0;
  wheel->OnDragging.Subscribe([&dragEvents] { ++dragEvents; });
  Input().Press(OnCircle(*wheel, 0));
  t.Frame(kStep);
  for (float a : {4.0f, 8.0f, 12.0f, 16.0f, 20.0f}) {
    Input().Move(OnCircle(*wheel, a));
    t.Frame(kStep);
  }
  // The drag begins at 4 degrees; from there the wheel follows the finger.
  EXPECT_NEAR(wheel->Angle(), 16.0f, 1e-2f);
  // Five moves give four events, since the first move only begins the drag.
  EXPECT_EQ(dragEvents, 4);
  // Half of a 30 degree part is 15, so 16 goes on to 30 and 14 would go back to 0.
  Input().Release(OnCircle(*wheel, 20));
  t.Frames(120, kStep);
  EXPECT_NEAR(wheel->Angle(), 30.0f, 1e-2f);  // 16 is past half a part: forwards
  EXPECT_FALSE(wheel->m_isRunElastic);
}

TEST(journey, SnappingWheelRotateRoundTurnsDraggingBackOnWhenItEnds) {
  testing_support::TestEngine t;
  CrclMnRt* wheel = StartedSnappingWheel(t);
  ASSERT_NE(wheel, nullptr);
  int ended = 0;
  wheel->EndRotateAround.Subscribe([&ended] { ++ended; });
  wheel->RotateRound(-20.0f);
  EXPECT_FALSE(wheel->m_isCanDrag);
  t.Frame(kStep);
  // One frame covers 20 x 0.02 = 0.4 degrees, and the angle wraps to 359.6 instead of going below
  // zero.
  EXPECT_NEAR(wheel->Angle(), 360.0f - 20.0f * kStep, 1e-3f);  // clockwise
  // At that pace the 20 degrees take 50 frames; 61 have passed by the check, and the end must be
  // reported only once.
  t.Frames(60, kStep);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(wheel->m_isCanDrag);
}
