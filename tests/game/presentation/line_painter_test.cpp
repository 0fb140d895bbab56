/*
 * Steps a line painter over a line renderer and checks how the line grows, when the completion
 * callback runs and what happens with one point or none. One helper builds the pair, the test
 * calls Draw, and the engine is stepped until the line is whole.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/line_renderer.h"
#include "game/presentation/line_painter.h"
#include "tests/game/presentation/hud_test_support.h"

namespace {

game::LinePainter* MakePainter(const std::vector<engine::Vector3>& points) {
  auto* go = engine::GameObject::Create("Line");
  // The positions must be in place before the painter is added, because it records them at
  // creation.
  go->AddComponent<engine::LineRenderer>()->SetPositions(points);
  auto* painter = go->AddComponent<game::LinePainter>();
  painter->p_useAnimation = true;
  return painter;
}

}  // namespace

TEST(presentation, LinePainterPaintsPointByPointAndReportsOnce) {
  testing_support::TestEngine t;
  const std::vector<engine::Vector3> points{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}};
  game::LinePainter* painter = MakePainter(points);
  int completed = 0;
  painter->OnDrawComplete = [&completed] { ++completed; };
  // Before its first frame: the points were recorded at creation.
  painter->Draw();
  auto* line = painter->gameObject()->GetComponent<engine::LineRenderer>();
  // Right after Draw the last point is folded back onto the first.
  EXPECT_EQ(line->GetPosition(2), points[0]);

  int frames = 0;
  // The cap of 120 frames ends the loop even if completion never comes; about 30 are expected.
  while (!painter->m_IsDrawComplete && frames < 120) {
    t.Frame();
    ++frames;
  }
  // 200 units at 400 units per second.
  EXPECT_NEAR(frames / 60.0, 0.5, 0.05);
  EXPECT_EQ(line->GetPositions(), points);
  // Half a second more would expose a repeated callback.
  t.Frames(30);
  EXPECT_EQ(completed, 1);
}

TEST(presentation, LinePainterWithOnePointCompletesAtOnce) {
  testing_support::TestEngine t;
  game::LinePainter* painter = MakePainter({{5, 5, 0}});
  int completed = 0;
  painter->OnDrawComplete = [&completed] { ++completed; };
  painter->Draw();
  EXPECT_TRUE(painter->m_IsDrawComplete);
  EXPECT_EQ(completed, 1);
  t.Frames(5);
  EXPECT_EQ(completed, 1);
}

TEST(presentation, LinePainterWithoutPointsPaintsNothing) {
  testing_support::TestEngine t;
  game::LinePainter* painter = MakePainter({});
  painter->Draw();
  t.Frames(5);
  // MakePainter set this flag, so it was cleared for want of points.
  EXPECT_FALSE(painter->p_useAnimation);
  EXPECT_FALSE(painter->m_IsDrawComplete);
}
