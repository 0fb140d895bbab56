/*
 * Checks the easing curves first as plain functions of time from 0 to 1, then through running
 * tweens. Evaluate is called directly for end points and sample values, while the last two tests
 * create a MoveX tween and advance the fixture's time to see the same curves in an object's
 * position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace {

using engine::tween::Ease;
using engine::tween::Evaluate;

TEST_F(tween, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Walks the enumeration by number, so Linear and InOutFlash must stay its first and last eases
  // with no gaps between them.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutFlash); ++e) {
    SCOPED_TRACE(e);
    const auto ease = static_cast<Ease>(e);
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);  // clamped
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    // Just inside the ends the curve is close to them (no jump).
    EXPECT_NEAR(Evaluate(ease, 1e-4f), 0.0f, 0.01f);
    EXPECT_NEAR(Evaluate(ease, 1.0f - 1e-4f), 1.0f, 0.01f);
  }
}

TEST_F(tween, EasesHaveTheirShape) {
  struct Case {
    std::string name;
    Ease ease;
    float t;
    float expected;
  };
  // Out quad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and out quart is 1 - 0.0625 = 0.9375. In-out quad at
  // 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875.
  const std::vector<Case> cases = {
      {"linear", Ease::Linear, 0.3f, 0.3f},
      {"in quad", Ease::InQuad, 0.5f, 0.25f},
      {"out quad", Ease::OutQuad, 0.5f, 0.75f},
      {"in-out quad, first half", Ease::InOutQuad, 0.25f, 0.125f},
      {"in-out quad, second half", Ease::InOutQuad, 0.75f, 0.875f},
      {"out quart", Ease::OutQuart, 0.5f, 0.9375f},
      {"in-out sine", Ease::InOutSine, 0.5f, 0.5f},
      {"in back dips below 0", Ease::InBack, 0.2f, -0.0465f},
      {"out bounce", Ease::OutBounce, 0.5f, 0.765625f},
      {"in-out flash, one flash", Ease::InOutFlash, 0.25f, 0.125f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-3f);
  }
  // Two flashes go to the end and back.
  EXPECT_NEAR(Evaluate(Ease::InOutFlash, 0.5f, 2.0f), 1.0f, 1e-4f);
  EXPECT_EQ(Evaluate(Ease::InOutFlash, 1.0f, 2.0f), 0.0f);
}

TEST_F(tween, TheDefaultEaseIsOutQuad) {
  EXPECT_EQ(engine::tween::kDefaultEase, Ease::OutQuad);
  engine::Transform* t = NewObject();
  engine::tween::MoveX(t, 100, 1.0f);
  Seconds(0.5f);
  // Half the time gives 0.75 of the way with out quad, so 75 of 100; a linear default would give
  // 50.
  EXPECT_NEAR(t->position().x, 75.0f, 0.01f);
}

TEST_F(tween, AnEvenFlashTweenEndsOnItsStartValue) {
  engine::Transform* t = NewObject({5, 0, 0});
  engine::tween::MoveX(t, 100, 1.0f).SetEase(Ease::InOutFlash, 2.0f);
  Seconds(0.5f);
  EXPECT_NEAR(t->position().x, 100.0f, 0.01f);
  Seconds(0.5f);
  // The flash value is back at 0 here, so the result is the start value 5, compared exactly.
  EXPECT_EQ(t->position().x, 5.0f);
}

}  // namespace
