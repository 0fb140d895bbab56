/*
 * Checks how sequences place, time, loop and end their children. Tests build a sequence from
 * moves, joins, inserts, intervals and callbacks, advance time in frames, and compare positions
 * with values worked out from the timeline. Children take their start value when their turn comes,
 * so consecutive moves chain from wherever the object then stands. Most of the moves are made
 * linear so that the expected midpoints are simple fractions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace {

using engine::Vector3;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Sequence;

// The puzzle's wobble along x and its shake about z: each must come to rest
// exactly where it began, whatever the frame length.
struct RestCase {
  std::string name;
  float dt;
  // The sequence keeps a reference to the counter, so the caller's int must outlive it.
  std::function<Sequence(engine::Transform*, int& callbacks)> build;
  std::function<float(engine::Transform*)> read;
  // Serves both as the x at which the object is placed and as the resting value that read must
  // return; the shake cases use 0 for both.
  float start;
  float swing;  // how far the value must have travelled on the way
};

// From 7.25 the object goes to 11.25, swings between 11.25 and 3.25, and returns. The odd loop
// count of 27 ends the yoyo on the far side at x - 4, and the last move closes the gap. All 29
// passes take 0.87 s.
Sequence Wobble(engine::Transform* t, int& callbacks) {
  const float x = t->position().x;
  return Sequence::Create()
      .Append(engine::tween::MoveX(t, x + 4, 0.03f))
      .Append(engine::tween::MoveX(t, x - 4, 0.03f).SetLoops(27, LoopType::Yoyo))
      .Append(engine::tween::MoveX(t, x, 0.03f))
      .AppendCallback([&callbacks] { ++callbacks; });
}

// Turns to 20, swings 7 times between 20 and -20, ends that on -20 and turns back to 0, which
// takes 9 * 0.05 = 0.45 s.
Sequence Shake(engine::Transform* t, int& callbacks) {
  return Sequence::Create()
      .Append(engine::tween::Rotate(t, {0, 0, 20}, 0.05f))
      .Append(engine::tween::Rotate(t, {0, 0, -20}, 0.05f).SetLoops(7, LoopType::Yoyo))
      .Append(engine::tween::Rotate(t, {0, 0, 0}, 0.05f))
      .AppendCallback([&callbacks] { ++callbacks; });
}

float ReadX(engine::Transform* t) { return t->position().x; }
// Turns an angle read as 340 into -20, so that swings to either side of 0 can be compared as low
// and high.
float ReadSignedZ(engine::Transform* t) { return engine::DeltaAngle(0.0f, t->rotationZ()); }

TEST_F(tween, WobbleAndShakeSequencesEndExactlyAtTheirStart) {
  const std::vector<RestCase> cases = {
      {"wobble 60 fps", 1.0f / 60, Wobble, ReadX, 7.25f, 4.0f},
      {"wobble 30 fps", 1.0f / 30, Wobble, ReadX, 7.25f, 4.0f},
      {"wobble 10 fps", 0.1f, Wobble, ReadX, -3.5f, 4.0f},
      {"shake 60 fps", 1.0f / 60, Shake, ReadSignedZ, 0.0f, 20.0f},
      {"shake 7 fps", 1.0f / 7, Shake, ReadSignedZ, 0.0f, 20.0f},
  };
  for (const RestCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Transform* t = NewObject({c.start, 2.0f, 0.0f});
    int callbacks = 0;
    Sequence s = c.build(t, callbacks);
    float low = c.read(t);
    float high = low;
    // The bound keeps a sequence that fails to end from hanging the test; the longest case needs
    // about 53 frames.
    for (int i = 0; i < 400 && s.IsActive(); ++i) {
      Frame(c.dt);
      low = std::min(low, c.read(t));
      high = std::max(high, c.read(t));
    }
    EXPECT_FALSE(s.IsActive());
    // Exact on purpose: a small error left by each run would add up when the effect is repeated.
    EXPECT_EQ(c.read(t), c.start);
    EXPECT_EQ(callbacks, 1);
    // A 0.1 s frame passes over several 0.03 s swings, so the coarse cases may never see a turning
    // point. With 60 fps the wobble from 7.25 must rise above 9.25 and fall below 5.25.
    if (c.dt < 0.02f) {  // fine frames sample the turning points
      EXPECT_GT(high, c.start + c.swing * 0.5f);
      EXPECT_LT(low, c.start - c.swing * 0.5f);
    }
  }
}

TEST_F(tween, SequenceChildrenTakeTheirStartValueWhenTheyStart) {
  engine::Transform* t = NewObject();
  Sequence::Create().AppendInterval(0.5f).Append(engine::tween::MoveX(t, 10, 0.5f).SetEase(Ease::Linear));
  Seconds(0.25f);
  t->set_position({4, 0, 0});  // moved by someone else before the child starts
  Seconds(0.5f);
  // The child starts at 0.5 s from x = 4 and is halfway at 0.75 s: 4 + 6 / 2 = 7. A start value
  // taken at creation would give 5.
  EXPECT_NEAR(t->position().x, 7.0f, 1e-3f);
}

TEST_F(tween, SequencePausesAndResumes) {
  engine::Transform* t = NewObject();
  int completions = 0;
  Sequence s =
      Sequence::Create().Append(engine::tween::MoveX(t, 10, 1.0f).SetEase(Ease::Linear)).OnComplete([&] {
        ++completions;
      });
  Seconds(0.5f);
  s.Pause();
  const float held = t->position().x;
  // Far longer than the half second still to play, so time that leaked through the pause would
  // finish the sequence.
  Seconds(2.0f);
  EXPECT_EQ(t->position().x, held);
  EXPECT_TRUE(s.IsActive());
  EXPECT_FALSE(s.IsPlaying());
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
  Seconds(0.25f);
  EXPECT_NEAR(t->position().x, 7.5f, 1e-3f);
  Seconds(0.25f);
  EXPECT_EQ(t->position().x, 10.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(tween, AppendingToARunningSequencePlaysAfterTheLastChild) {
  engine::Transform* t = NewObject();
  int completions = 0;
  Sequence s =
      Sequence::Create().Append(engine::tween::MoveX(t, 10, 0.5f).SetEase(Ease::Linear)).OnComplete([&] {
        ++completions;
      });
  Seconds(0.25f);
  // The new child is placed at 0.5 s, where the first one ends, and not at the current 0.25 s. It
  // moves the end of the sequence to 1 s, so completion has to wait as well.
  s.Append(engine::tween::MoveX(t, 0, 0.5f).SetEase(Ease::Linear));
  Seconds(0.25f);
  EXPECT_NEAR(t->position().x, 10.0f, 1e-4f);  // the first child's end, the second's start
  Seconds(0.25f);
  EXPECT_NEAR(t->position().x, 5.0f, 1e-3f);
  EXPECT_EQ(completions, 0);
  Seconds(0.25f);
  EXPECT_EQ(t->position().x, 0.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(tween, AnEmptySequenceWaitsForItsFirstChild) {
  // The steamroller's camera: an empty sequence is filled with a yoyo
  // shake later on, and every shake ends where the camera stood.
  engine::Transform* camera = NewObject({0, 30, 0});
  Sequence s = Sequence::Create();
  // More than the 0.8 s that four loops of 0.2 s will take; if time counted while the sequence was
  // empty, the shake would be over as soon as it was added.
  Seconds(1.9f);
  EXPECT_TRUE(s.IsActive());
  s.Append(engine::tween::LocalMoveY(camera, 30 - 60, 0.1f))
      .Append(engine::tween::LocalMoveY(camera, 30, 0.1f))
      .SetLoops(4, LoopType::Yoyo);
  // Three frames are about halfway into the first 0.1 s move, which leads from 30 to -30.
  Frames(3);
  EXPECT_LT(camera->localPosition().y, 15.0f);  // shaking now, not skipped to its end
  Seconds(1.0f);
  EXPECT_EQ(camera->localPosition().y, 30.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(tween, SequenceLoopsRestartOrPlayBack) {
  struct Case {
    LoopType type;
    float endX;
  };
  for (const Case c : {Case{LoopType::Restart, 20.0f}, Case{LoopType::Yoyo, 0.0f}}) {
    SCOPED_TRACE(c.type == LoopType::Restart ? "restart" : "yoyo");
    engine::Transform* t = NewObject();
    int passes = 0;
    int completions = 0;
    Sequence s = Sequence::Create()
                     .Append(engine::tween::MoveX(t, 10, 0.1f).SetEase(Ease::Linear))
                     .Append(engine::tween::MoveX(t, 20, 0.1f).SetEase(Ease::Linear))
                     .AppendCallback([&] { ++passes; })
                     .SetLoops(2, c.type)
                     .OnComplete([&] { ++completions; });
    // One pass takes 0.2 s, so this is 0.05 s into the second: a restart is at 0 + 5, a yoyo at 20
    // - 5.
    Seconds(0.25f);
    // Restart begins again from 0; yoyo runs back from 20.
    EXPECT_NEAR(t->position().x, c.type == LoopType::Restart ? 5.0f : 15.0f, 1e-3f);
    Seconds(0.25f);
    EXPECT_EQ(t->position().x, c.endX);
    EXPECT_EQ(passes, c.type == LoopType::Restart ? 2 : 1);  // callbacks run going forwards
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(tween, JoinInsertAndCallbacksKeepTheirPlaces) {
  engine::Transform* t = NewObject();
  std::vector<std::string> order;
  Sequence s =
      Sequence::Create()
          .Append(engine::tween::MoveX(t, 10, 0.2f).SetEase(Ease::Linear))
          .Join(engine::tween::MoveY(t, 4, 0.2f).SetEase(Ease::Linear))
          .Insert(0.1f, engine::tween::ScaleX(t, 3, 0.2f).SetEase(Ease::Linear))
          .InsertCallback(0.05f, [&] { order.push_back("at 0.05 x=" + std::to_string(t->position().x > 0)); })
          .AppendCallback([&] { order.push_back("end"); });
  // The scale is inserted at 0.1 s and lasts 0.2 s, so it outlasts the two moves and sets the
  // total.
  EXPECT_FLOAT_EQ(s.Duration(), 0.3f);
  Seconds(0.1f);
  EXPECT_NEAR(t->position().x, 5.0f, 1e-3f);
  EXPECT_NEAR(t->position().y, 2.0f, 1e-3f);
  EXPECT_EQ(t->localScale().x, 1.0f);
  Seconds(0.2f);
  EXPECT_EQ(t->position(), (Vector3{10, 4, 0}));
  EXPECT_EQ(t->localScale().x, 3.0f);
  // The x=1 is the comparison's result as a number: the move had already been applied when the
  // callback ran.
  EXPECT_EQ(order, (std::vector<std::string>{"at 0.05 x=1", "end"}));
}

TEST_F(tween, NestedSequencesPlayInsideTheirParent) {
  engine::Transform* t = NewObject();
  Sequence inner =
      Sequence::Create().Append(engine::tween::MoveX(t, 10, 0.1f)).Append(engine::tween::MoveX(t, 0, 0.1f));
  // One pass is 0.2 s of inner sequence and 0.1 s of y move, and two loops take 0.6 s. The checks
  // fall at 0.25 s, in the first y move, at 0.35 s, early in the second pass, and at 0.65 s, after
  // the end.
  Sequence outer = Sequence::Create().Append(inner).Append(engine::tween::MoveY(t, 5, 0.1f)).SetLoops(2);
  EXPECT_FLOAT_EQ(outer.Duration(), 0.3f);
  Seconds(0.25f);
  EXPECT_EQ(t->position().x, 0.0f);  // the inner sequence is done
  EXPECT_GT(t->position().y, 0.0f);
  Seconds(0.1f);
  EXPECT_EQ(t->position().y, 0.0f);  // the second loop put y back
  EXPECT_GT(t->position().x, 0.0f);  // and plays the inner sequence again
  Seconds(0.3f);
  EXPECT_EQ(t->position(), (Vector3{0, 5, 0}));
  EXPECT_FALSE(outer.IsActive());
  EXPECT_FALSE(inner.IsActive());
}

}  // namespace
