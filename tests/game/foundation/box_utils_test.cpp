/*
 * Checks the edges that BoxUtils computes for a box and its hit test for points. MakeBox places
 * and scales an object, gives it a collider and adds BoxUtils last, because the bounds are
 * computed when that component is created. Later tests move the object, shift or omit the
 * collider, or turn on the debug flag, and look at what changes.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "game/foundation/box_utils.h"
#include "tests/game/foundation/foundation_fixture.h"

namespace {

using engine::Vector2;
using game::BoxUtils;

/// A box of size (1, 2), local scale (2, 1), at world (3, 4) under `parentName`.
BoxUtils* MakeBox(const char* parentName) {
  engine::GameObject* parent = engine::GameObject::Create(parentName);
  engine::GameObject* go = engine::GameObject::Create("Box", parent->transform());
  // Scale turns the collider size (1, 2) into 2 by 2 in the world, so the edges lie at x 2 and 4,
  // y 3 and 5.
  go->transform()->set_localScale({2, 1, 1});
  go->transform()->set_position({3, 4, 0});
  go->AddComponent<engine::BoxCollider2D>()->set_size({1, 2});
  return go->AddComponent<BoxUtils>();
}

}  // namespace
TEST(foundation, BoxBoundsWidenUnderALinesParent) {
  FoundationEngine env;
  struct Case {
    const char* parent;
    float top, bottom, left, right;
  };
  // A parent named exactly "Lines" pushes each edge out by 0.8, as in 5 + 0.8 = 5.8 for the top.
  // Lower-case "lines" has no such effect.
  const Case cases[] = {{"Lines", 5.8f, 2.2f, 1.2f, 4.8f}, {"Other", 5, 3, 2, 4}, {"lines", 5, 3, 2, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parent);
    const BoxUtils* box = MakeBox(c.parent);  // bounds computed at creation
    EXPECT_NEAR(box->Top(), c.top, 1e-5f);
    EXPECT_NEAR(box->Bottom(), c.bottom, 1e-5f);
    EXPECT_NEAR(box->Left(), c.left, 1e-5f);
    EXPECT_NEAR(box->Right(), c.right, 1e-5f);
  }
}

TEST(foundation, BoxHitTestIncludesEveryEdgeAndFollowsTheObject) {
  FoundationEngine env;
  BoxUtils* box = MakeBox("Other");  // x 2..4, y 3..5
  struct Case {
    Vector2 point;
    bool hit;
  };
  const Case cases[] = {{{3, 5}, true},       {{2, 4}, true},       {{4, 3}, true},
                        {{2, 5}, true},       {{3, 4}, true},       {{3, 5.001f}, false},
                        {{1.999f, 4}, false}, {{4.001f, 4}, false}, {{3, 2.9f}, false}};
  for (const Case& c : cases) EXPECT_EQ(box->CheckHitBound(c.point), c.hit) << c.point.x << "," << c.point.y;

  box->transform()->set_position({10, 10, 0});
  // The box now spans y 9 to 11, so this point lies on the top edge. No GetBound call is needed
  // between the move and the hit test.
  EXPECT_TRUE(box->CheckHitBound({10, 11}));
  EXPECT_FALSE(box->CheckHitBound({3, 4}));

  // The collider's offset moves the centre through the transform.
  box->gameObject()->GetComponent<engine::BoxCollider2D>()->set_offset({1, 0});
  box->GetBound();
  EXPECT_NEAR(box->Left(), 11.0f, 1e-5f);  // centre 10 + offset 1 * scale 2, less half width 1
  // CenterPoint is the collider's offset in local space, not the world centre, which is (12, 10)
  // here.
  EXPECT_EQ(box->CenterPoint(), engine::Vector3(1, 0, 0));
}

TEST(foundation, BoxWithoutAColliderKeepsItsBoundsAndHitsNothing) {
  FoundationEngine env;
  engine::LogCapture log;
  auto* box = engine::GameObject::Create("Bare")->AddComponent<BoxUtils>();
  box->GetBound();
  // The bounds are all zero and edges count as hits, so only the lack of a collider can make this
  // point miss.
  EXPECT_FALSE(box->CheckHitBound({0, 0}));
  EXPECT_EQ(box->Top(), 0.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(foundation, BoxDebugLogsTheBoundsOnce) {
  FoundationEngine env;
  BoxUtils* box = MakeBox("Other");
  box->debug = true;
  engine::LogCapture log;
  env.Frames(3);
  EXPECT_TRUE(log.Contains("Top: 5"));
  EXPECT_TRUE(log.Contains("Right: 4"));
  // One line for each of the four sides over three frames, because the flag is cleared after the
  // first report.
  EXPECT_EQ(log.Count(engine::LogLevel::Info), 4u);
  EXPECT_FALSE(box->debug);
}
