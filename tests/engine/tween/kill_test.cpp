/*
 * Checks how tweens and sequences end early: killed by target, all at once or through a handle, or
 * because their target or a callback's owner is destroyed. The tests count callbacks in local
 * variables captured by reference, advance time, end something, and then advance well past the
 * natural end so that a late movement or callback would show. Completing on a kill is a separate
 * request, made by passing true.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "tests/engine/tween/tween_fixture.h"

namespace {

using engine::tween::Ease;
using engine::tween::Sequence;
using engine::tween::Tween;

TEST_F(tween, KillByTargetStopsItsTweensWithoutCompleting) {
  engine::Transform* a = NewObject();
  engine::Transform* b = NewObject();
  int completions = 0;
  Tween onA = engine::tween::MoveX(a, 10, 1.0f).OnComplete([&] { ++completions; });
  Tween alsoOnA = engine::tween::ScaleX(a, 5, 1.0f).OnComplete([&] { ++completions; });
  Tween onB = engine::tween::MoveX(b, 10, 1.0f).OnComplete([&] { ++completions; });
  // The sequence has one child on each object, so killing a's tweens must stop the first child
  // while the sequence keeps playing the second.
  Sequence holding = Sequence::Create()
                         .Append(engine::tween::MoveY(a, 10, 1.0f))
                         .Join(engine::tween::MoveY(b, 10, 1.0f))
                         .OnComplete([&] { ++completions; });
  Seconds(0.5f);
  // x is read before the kill and compared later, so a jump made by Kill itself would also be
  // caught.
  const float x = a->position().x;
  engine::tween::Kill(a);
  const float y = a->position().y;
  const float scale = a->localScale().x;
  Seconds(1.0f);
  EXPECT_EQ(a->position().x, x);  // left where it was
  EXPECT_EQ(a->position().y, y);  // its child in the sequence stopped too
  EXPECT_EQ(a->localScale().x, scale);
  EXPECT_FALSE(onA.IsActive());
  EXPECT_FALSE(alsoOnA.IsActive());
  EXPECT_EQ(b->position(), (engine::Vector3{10, 10, 0}));  // b's tweens ran on
  EXPECT_FALSE(onB.IsActive());
  EXPECT_EQ(completions, 2);  // onB and the sequence
}

TEST_F(tween, KillByTargetCanCompleteFirst) {
  engine::Transform* a = NewObject();
  int completions = 0;
  engine::tween::MoveX(a, 10, 1.0f).SetDelay(0.5f).OnComplete([&] { ++completions; });
  // One frame leaves the tween still inside its 0.5 s delay, so completing has to carry it to 10
  // even though it has not begun to move.
  Frame();
  engine::tween::Kill(a, true);
  EXPECT_EQ(a->position().x, 10.0f);
  EXPECT_EQ(completions, 1);
  // Longer than the 1.5 s of delay and duration together, so a second completion would have had
  // time to happen.
  Seconds(2.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(tween, KillAllStopsEverythingSilently) {
  auto* manager = engine::tween::TweenManager::Current();
  ASSERT_NE(manager, nullptr);
  int callbacks = 0;
  for (int i = 0; i < 5; ++i) {
    engine::tween::MoveX(NewObject(), 10, 1.0f).OnComplete([&] { ++callbacks; });
  }
  Sequence::Create().Append(engine::tween::MoveY(NewObject(), 1, 1.0f)).AppendCallback([&] { ++callbacks; });
  // Has no target, and its setter counts as a callback, so a single step after KillAll would be
  // noticed.
  Tween untargeted = engine::tween::To<float>(
      nullptr, [] { return 0.0f; }, [&](float) { ++callbacks; }, 1.0f, 1.0f);
  // Five moves, one sequence and the untargeted tween make 7; the child inside the sequence is not
  // counted on its own.
  EXPECT_EQ(manager->ActiveCount(), 7u);
  engine::tween::KillAll();
  Seconds(2.0f);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(manager->ActiveCount(), 0u);
  EXPECT_FALSE(untargeted.IsActive());
}

TEST_F(tween, ADestroyedTargetsTweenDiesSilently) {
  auto* go = engine::GameObject::Create("target");
  int sets = 0;
  int completions = 0;
  Tween tw = engine::tween::To<float>(
                 go, [] { return 0.0f; }, [&](float) { ++sets; }, 1.0f, 1.0f)
                 .OnComplete([&] { ++completions; });
  Seconds(0.25f);
  const int setsBefore = sets;
  EXPECT_GT(setsBefore, 0);
  engine::Destroy(go);
  Seconds(1.0f);
  EXPECT_LE(sets, setsBefore + 1);  // the frame of Destroy still runs; nothing after
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(tw.IsActive());
}

TEST_F(tween, ASequenceDiesSilentlyWhenItReachesADestroyedTarget) {
  engine::Transform* a = NewObject();
  engine::Transform* b = NewObject();
  int callbacks = 0;
  Sequence s = Sequence::Create()
                   .Append(engine::tween::MoveX(a, 10, 0.5f))
                   .Append(engine::tween::MoveX(b, 10, 0.5f))
                   .AppendCallback([&] { ++callbacks; })
                   .OnComplete([&] { ++callbacks; });
  // The first child is halfway and b's child has not started. The sequence still finishes the
  // first move at 0.5 s and dies on reaching the second, before its appended callback.
  Seconds(0.25f);
  engine::Destroy(b->gameObject());
  Seconds(2.0f);
  EXPECT_EQ(a->position().x, 10.0f);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(tween, CallbacksOfADestroyedOwnerNeverRun) {
  auto* owner = engine::GameObject::Create("owner");
  engine::Transform* t = NewObject();
  int callbacks = 0;
  // The second argument ties the callback to owner, while the tween itself stays tied to t.
  engine::tween::MoveX(t, 10, 0.5f).OnComplete([&] { ++callbacks; }, owner);
  Sequence::Create().AppendInterval(0.5f).AppendCallback([&] { ++callbacks; }, owner);
  engine::tween::MoveY(t, 10, 0.5f).OnUpdate([&] { ++callbacks; }, owner);
  engine::Destroy(owner);
  Frame();  // the owner goes at the end of this frame
  // OnUpdate may still have run during the frame of Destroy, so counting restarts once the owner
  // is gone.
  callbacks = 0;
  Seconds(1.0f);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(t->position().x, 10.0f);  // the tween itself ran to its end
}

TEST_F(tween, CompletionRunsExactlyOnce) {
  engine::Transform* t = NewObject();
  int completions = 0;
  // Declared before it is assigned so that the callback can capture it by reference and reach the
  // finished handle when it runs.
  Tween tw;
  tw = engine::tween::MoveX(t, 10, 0.5f).OnComplete([&] {
    ++completions;
    tw.Complete();  // asked again from inside: nothing more
    tw.Kill(true);
  });
  Seconds(0.25f);
  // Jumps to the end from halfway and runs the callback, whose own Complete and Kill find nothing
  // left to do, as do the repeated calls below.
  tw.Complete();
  tw.Complete();
  tw.Kill(true);
  Seconds(1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(t->position().x, 10.0f);
}

TEST_F(tween, HandlesToFinishedOrKilledTweensAreSafeNoOps) {
  engine::Transform* t = NewObject();
  Tween done = engine::tween::MoveX(t, 10, 0.1f);
  Sequence killed = Sequence::Create().Append(engine::tween::MoveY(t, 10, 1.0f));
  // Long enough to finish the 0.1 s move, while the 1 s sequence is still running and has to be
  // killed by hand.
  Seconds(0.5f);
  killed.Kill();
  const engine::Vector3 at = t->position();
  done.SetLoops(5).SetDelay(1).Play().Pause().SetEase(Ease::Linear);
  killed.Append(engine::tween::MoveY(t, -10, 0.1f)).AppendCallback([] { FAIL(); }).Play();
  Seconds(1.0f);
  EXPECT_EQ(t->position().x, at.x);
  EXPECT_FALSE(done.IsActive());
  EXPECT_FALSE(killed.IsPlaying());
  // A finished tween reports a duration of 0, not the 0.1 s it was created with.
  EXPECT_EQ(done.Duration(), 0.0f);
  // A default handle has never referred to a tween, yet takes the same calls.
  Tween empty;
  empty.Kill(true);
  EXPECT_FALSE(empty.IsActive());
  // A handle kept across engines (in a static, say) is just as safe.
  Tween kept = engine::tween::MoveX(t, 20, 1.0f);
  Restart();
  kept.Kill(true);
  kept.Pause();
  EXPECT_FALSE(kept.IsActive());
}

}  // namespace
