/*
 * Checks the tweens that move, turn, scale and punch a transform, together with their options:
 * speed-based timing, delays, relative targets and loops. Tests work in tables where possible,
 * creating a fresh object per case, advancing time and comparing the result with a value worked
 * out beforehand. Start values and distances are taken when a tween starts, not when it is
 * created, and several tests move the object in between to prove it. The last test fixes where
 * tweens run within a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace {

using engine::Vector3;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::RotateMode;

TEST_F(tween, RotationsFollowTheirPath) {
  struct Case {
    std::string name;
    bool local;
    float from;
    float to;
    float duration;
    RotateMode mode;
    // The end angle alone cannot tell the modes apart, since 740 reads back as 20 and 3600 as 0;
    // the sum in turned shows the way taken.
    float endAngle;  // as read back, in [0, 360)
    float turned;    // signed degrees turned on the way
  };
  const std::vector<Case> cases = {
      {"shortest way up", false, 340, 5, 0.5f, RotateMode::Fast, 5, 25},
      {"shortest way down", false, 10, 350, 0.5f, RotateMode::Fast, 350, -20},
      {"beyond a full turn", false, 0, 740, 0.8f, RotateMode::FastBeyond360, 20, 740},
      {"relative", false, 0, 3600, 2.0f, RotateMode::Relative, 0, 3600},
      {"relative from 45", false, 45, -90, 1.0f, RotateMode::Relative, 315, -90},
      {"local, under a turned parent", true, 340, 5, 0.5f, RotateMode::Fast, 5, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Transform* t = NewObject();
    engine::Transform* parent = NewObject();
    // If a local rotation were written as a world one, the 90 degrees of the parent would show in
    // the angle read back.
    parent->set_localEulerAngles({0, 0, 90});
    if (c.local) t->SetParent(parent, false);
    const auto angle = [&] { return c.local ? t->localEulerAngles().z : t->rotationZ(); };
    t->set_localEulerAngles({0, 0, c.from});
    float last = angle();
    float turned = 0;
    const Vector3 to{0, 0, c.to};
    auto tw = c.local ? engine::tween::LocalRotate(t, to, c.duration, c.mode)
                      : engine::tween::Rotate(t, to, c.duration, c.mode);
    tw.OnUpdate([&] {
      // Adds up the signed shortest step of each frame, which is right while a frame turns less
      // than 180 degrees. The quickest case, 3600 degrees in 2 s, stays near 60 degrees a frame
      // even at its fast start.
      turned += engine::DeltaAngle(last, angle());
      last = angle();
    });
    Seconds(c.duration);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_NEAR(angle(), c.endAngle, 1e-3f);
    EXPECT_NEAR(turned, c.turned, 0.01f);
  }
}

TEST_F(tween, PunchesSwingAndComeBackExactlyToTheStart) {
  struct Case {
    Vector3 punch;
    float duration;
    float vibrato;
    float elasticity;
  };
  const std::vector<Case> cases = {
      {{0, -500, 0}, 1.5f, 2, 1},
      {{-75, 0, 0}, 0.75f, 12, 1},
      {{0, 40, 0}, 0.5f, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.punch.x + c.punch.y);
    const Vector3 start{3, 4, 0};
    engine::Transform* t = NewObject(start);
    // Unit vector along the punch, used below to split the offset into a part along it and a part
    // across it.
    const Vector3 dir = c.punch / c.punch.Length();
    float furthest = 0;  // along the punch
    float behind = 0;    // against it
    auto tw = engine::tween::PunchLocalPosition(t, c.punch, c.duration, c.vibrato, c.elasticity);
    while (tw.IsActive()) {
      Frame();
      const Vector3 d = t->localPosition() - start;
      // The dot product gives the signed distance along the punch: positive with it, negative once
      // the swing goes past the start.
      const float along = d.x * dir.x + d.y * dir.y;
      furthest = std::max(furthest, along);
      behind = std::min(behind, along);
      EXPECT_NEAR(d.x * dir.y - d.y * dir.x, 0.0f, 1e-3f);  // stays on the punch's line
    }
    EXPECT_EQ(t->localPosition(), start);
    EXPECT_GT(furthest, 0.5f * c.punch.Length());
    // With elasticity the object has to swing back past its start: for the punch of 500, beyond
    // 250 forwards and more than 100 backwards. With elasticity 0 it must stay on the forward
    // side, apart from rounding.
    if (c.elasticity > 0) {
      EXPECT_LT(behind, -0.2f * c.punch.Length());
    } else {
      EXPECT_GE(behind, -1e-3f);
    }
  }
}

TEST_F(tween, SpeedBasedDurationsComeFromTheDistanceAtStart) {
  struct Case {
    std::string name;
    std::function<engine::tween::Tween(engine::Transform*)> make;
    float seconds;
  };
  const std::vector<Case> cases = {
      {"move 500 at 500/s",
       [](engine::Transform* t) {
         // The last argument becomes a speed once SetSpeedBased is applied: the distance to {300,
         // 400, 0} is 500, so 500 per second takes 1 s.
         return engine::tween::Move(t, {300, 400, 0}, 500);
       },
       1.0f},
      {"local x 1700 at 1700/s",
       [](engine::Transform* t) { return engine::tween::LocalMoveX(t, 1700, 1700); }, 1.0f},
      {"move y 300 at 200/s", [](engine::Transform* t) { return engine::tween::MoveY(t, -300, 200); }, 1.5f},
      {"rotate 90 degrees at 180/s",
       [](engine::Transform* t) {
         return engine::tween::Rotate(t, {0, 0, 90}, 180);
       },
       0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Transform* t = NewObject();
    auto tw = c.make(t).SetSpeedBased();
    // The duration is known once the tween has started and measured its distance, so one frame
    // runs before it is read.
    Frame();
    EXPECT_NEAR(tw.Duration(), c.seconds, 1e-4f);
    // With the frame above this stops one frame short of the end, so the next two checks pin the
    // finish to a single frame.
    Seconds(c.seconds - 2.0f / 60);
    EXPECT_TRUE(tw.IsActive());
    Frames(1);
    EXPECT_FALSE(tw.IsActive());
  }
}

TEST_F(tween, SpeedBasedDistanceIsMeasuredWhenTheTweenStarts) {
  engine::Transform* t = NewObject();
  auto tw = engine::tween::MoveX(t, 600, 600).SetSpeedBased().SetDelay(0.5f);
  Seconds(0.25f);
  t->set_position({300, 0, 0});  // half the way is gone before the start
  // The extra frame carries time past the delay so that the tween has started. It then measures
  // 300 units at 600 per second, 0.5 s; measured at creation it would be 1 s.
  Seconds(0.25f + 1.0f / 60);
  EXPECT_NEAR(tw.Duration(), 0.5f, 1e-4f);
}

TEST_F(tween, SpeedBasedIsIgnoredInSequences) {
  // The garbage truck marks its sequence speed-based: the value stays a
  // duration.
  engine::Transform* t = NewObject();
  // Read as a speed, 2 units per second over 1000 units would take 500 s instead of 2.
  auto s = engine::tween::Sequence::Create().Append(engine::tween::MoveX(t, 1000, 2.0f)).SetSpeedBased();
  Seconds(1.0f);
  EXPECT_TRUE(s.IsActive());
  Seconds(1.0f);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(t->position().x, 1000.0f);
}

TEST_F(tween, SingleAxisMovesAndScalesLeaveTheOtherAxes) {
  engine::Transform* parent = NewObject({100, 0, 0});
  engine::Transform* t = NewObject();
  t->SetParent(parent, false);
  t->set_localPosition({1, 2, 3});
  // This and the next tween write to the same position in every frame, so each must change its own
  // axis alone or it would undo the other's progress.
  engine::tween::MoveX(t, 150, 0.5f);       // world x
  engine::tween::LocalMoveY(t, -20, 0.5f);  // at the same time, local y
  engine::tween::ScaleY(t, 0, 0.5f);
  Seconds(0.5f);
  // World x 150 under a parent at 100 is local x 50, while z keeps its 3.
  ExpectNear(t->localPosition(), {50, -20, 3});
  ExpectNear(t->position(), {150, -20, 3});
  EXPECT_EQ(t->localScale(), (Vector3{1, 0, 1}));
  engine::tween::Scale(t, 2.0f, 0.2f);
  // The target is added to the position at the start: {50 + 5, -20 + 6, 3 + 7}.
  engine::tween::LocalMove(t, {5, 6, 7}, 0.2f).SetRelative();
  Seconds(0.2f);
  EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2}));
  ExpectNear(t->localPosition(), {55, -14, 10});
}

TEST_F(tween, LoopsWithACount) {
  struct Case {
    int loops;
    LoopType type;
    // It is 5 in every row, since the second pass is halfway whether it runs up or down; the end
    // value tells the loop types apart.
    float at1_5;  // local y after 1.5 s
    float end;
  };
  const std::vector<Case> cases = {
      {3, LoopType::Restart, 5, 10},
      {2, LoopType::Yoyo, 5, 0},
      {3, LoopType::Yoyo, 5, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loops);
    engine::Transform* t = NewObject();
    int completions = 0;
    auto tw = engine::tween::LocalMoveY(t, 10, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnComplete([&] { ++completions; });
    Seconds(1.5f);
    EXPECT_NEAR(t->localPosition().y, c.at1_5, 1e-3f);
    Seconds(static_cast<float>(c.loops) - 1.5f);
    EXPECT_EQ(t->localPosition().y, c.end);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tw.IsActive());
  }
}

TEST_F(tween, EndlessLoopsRunUntilKilledAndCompleteOnRequest) {
  engine::Transform* t = NewObject();
  int completions = 0;
  auto tw = engine::tween::LocalMoveX(t, 10, 0.5f).SetLoops(-1).OnComplete([&] { ++completions; });
  // Stops halfway through the 21st pass, so the kill below has to finish that pass to reach 10.
  Seconds(10.25f);
  EXPECT_TRUE(tw.IsActive());
  tw.Kill(true);
  EXPECT_EQ(t->localPosition().x, 10.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tw.IsActive());
}

TEST_F(tween, DelayedTweensTakeStartValuesAfterTheDelay) {
  engine::Transform* t = NewObject();
  engine::tween::MoveX(t, 10, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Seconds(0.25f);
  EXPECT_EQ(t->position().x, 0.0f);
  t->set_position({4, 0, 0});
  Seconds(0.75f);
  // Half of the way from 4 to 10, as the delay ended at 0.5 s and the move has run for 0.5 s.
  EXPECT_NEAR(t->position().x, 7.0f, 1e-3f);
}

// Records x in late update: a tween created in update has moved by then.
class LateReader : public engine::Component, public engine::IUpdate, public engine::ILateUpdate {
 public:
  void Update() override {
    // Created on the first update alone, so that both recorded frames belong to one tween.
    if (!made) engine::tween::MoveX(transform(), 60, 1.0f).SetEase(Ease::Linear);
    made = true;
  }
  void LateUpdate() override { seen.push_back(transform()->position().x); }
  bool made = false;
  std::vector<float> seen;
};

TEST_F(tween, TweensMoveAfterUpdateAndBeforeLateUpdate) {
  auto* reader = engine::GameObject::Create("reader")->AddComponent<LateReader>();
  Frames(2);
  ASSERT_EQ(reader->seen.size(), 2u);
  // At 60 units per second a frame moves 1 unit. Running tweens before Update or after LateUpdate
  // would record 0 in the first frame.
  EXPECT_NEAR(reader->seen[0], 1.0f, 1e-3f);
  EXPECT_NEAR(reader->seen[1], 2.0f, 1e-3f);
}

}  // namespace
