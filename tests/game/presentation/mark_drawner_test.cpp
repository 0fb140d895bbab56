/*
 * Checks the two drawn marks, which hide at their first frame and play a 0.5 s skeleton drawing on
 * Draw. A restart moves the mark far down until the next frame brings it back, so the tests look
 * at position, track time and visibility between single steps. They also redraw and hide at
 * awkward moments.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/skeleton/animation_state.h"
#include "game/presentation/mark_drawner.h"
#include "tests/game/presentation/hud_test_support.h"

namespace {

template <typename Mark>
Mark* MakeMark(engine::Vector3 rest) {
  auto* go = engine::GameObject::Create("Mark");
  // The rest position is set before the mark is added, so it is there whenever the mark first
  // reads it.
  go->transform()->set_localPosition(rest);
  auto* mark = go->AddComponent<Mark>();
  mark->p_skeAnim = hud_test::AddSkeleton(go, "Draw");
  return mark;
}

}  // namespace

TEST(presentation, MarkDrawnTwiceRestartsAndRunsOnlyTheLastCallback) {
  testing_support::TestEngine t;
  auto* mark = MakeMark<game::V_Drawner>({0, 0, 0});
  t.Frame();
  ASSERT_FALSE(mark->gameObject()->activeSelf());  // hidden at its first frame

  int first = 0;
  int second = 0;
  mark->Draw([&first] { ++first; });
  t.Frames(10);
  // Ten frames in, about 0.17 s of the 0.5 s drawing, so the first callback is still pending and
  // must be dropped.
  mark->Draw([&second] { ++second; });
  EXPECT_TRUE(mark->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(mark->p_skeAnim->state()->GetCurrent(0)->trackTime(), 0.0f);
  t.Frames(40);  // the 0.5 s drawing ends once

  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST(presentation, MarkIsOutOfSightOnlyForTheFrameItRestartsAndReturnsToItsRest) {
  const engine::Vector3 rest{10, 20, 0};
  testing_support::TestEngine t;
  auto* tick = MakeMark<game::V_Drawner>(rest);
  auto* cross = MakeMark<game::X_Drawner>(rest);
  t.Frame();
  for (game::MarkDrawner* mark :
       {static_cast<game::MarkDrawner*>(tick), static_cast<game::MarkDrawner*>(cross)}) {
    mark->Draw(nullptr);
    // From y = 20 a shift of 9999 gives -9979, below this limit.
    EXPECT_LT(mark->transform()->localPosition().y, -9000.0f);
    t.Frame();
    EXPECT_EQ(mark->transform()->localPosition(), rest);

    // Hidden before the frame is over, drawn twice: it still comes back to
    // its rest, never a further 9999 down.
    mark->Draw(nullptr);
    mark->HideAll();
    EXPECT_FALSE(mark->gameObject()->activeSelf());
    EXPECT_EQ(mark->transform()->localPosition(), rest);
    mark->Draw(nullptr);
    // The mark is already displaced here; taking its current position as the rest would leave it
    // at y = -9979 after the frame.
    mark->Draw(nullptr);
    t.Frame();
    EXPECT_EQ(mark->transform()->localPosition(), rest);
  }
}

TEST(presentation, TickHideRewindsItsDrawing) {
  testing_support::TestEngine t;
  auto* tick = MakeMark<game::V_Drawner>({0, 0, 0});
  t.Frame();
  tick->Draw(nullptr);
  t.Frames(10);
  tick->HideAll();
  EXPECT_FALSE(tick->gameObject()->activeSelf());
  // The ten frames had moved the track on, so zero proves a rewind.
  EXPECT_FLOAT_EQ(tick->p_skeAnim->state()->GetCurrent(0)->trackTime(), 0.0f);
}
