#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/minigames/road_rescue/two_tile_road/shadow_garbage.h"
#include "tests/support/engine_fixture.h"

namespace {

struct ShadowRig {
  engine::GameObject* target = nullptr;
  engine::GameObject* mark = nullptr;
  engine::GameObject* shadow = nullptr;
  game::ShadowGarBage* component = nullptr;

  void Put(float x, float y) const { target->transform()->set_position({x, y, 0}); }
  engine::Vector3 at() const { return shadow->transform()->position(); }
  engine::Vector3 scale() const { return shadow->transform()->localScale(); }
};

/// Target at (100, 0), shadow at (90, -40) scaled 2, height mark at `markY`.
ShadowRig MakeShadow(float markY, bool withTarget = true) {
  ShadowRig r;
  r.target = engine::GameObject::Create("Target");
  r.target->transform()->set_position({100, 0, 0});
  r.mark = engine::GameObject::Create("Mark");
  r.mark->transform()->set_position({0, markY, 0});
  r.shadow = engine::GameObject::Create("Shadow");
  r.shadow->transform()->set_position({90, -40, 0});
  r.shadow->transform()->set_localScale({2, 2, 1});
  r.component = r.shadow->AddComponent<game::ShadowGarBage>();
  if (withTarget) r.component->p_Taget = r.target;
  r.component->p_PositionHightShadow = r.mark;
  return r;
}

TEST(minigames, ShadowShrinksWithTheLiftAndFollowsOnTheGround) {
  struct Case {
    float x, y;     // the target
    float shadowY;  // the shadow's height
    float scale;    // the shadow's x and y scale
  };
  // Mark 200 above the start: half way up is half the size, above it nothing.
  const Case cases[] = {
      {150, 100, 0, 1.0f}, {160, 200, 0, 0.0f}, {170, 300, 0, 0.0f},
      {180, 50, 0, 1.5f},  {190, 0, -40, 1.5f}, {200, -30, -70, 1.5f},
  };
  testing_support::TestEngine t;
  ShadowRig r = MakeShadow(200);
  t.Frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target at " << c.x << ", " << c.y);
    r.Put(c.x, c.y);
    t.Frame();
    EXPECT_FLOAT_EQ(r.at().x, c.x - 10);
    EXPECT_FLOAT_EQ(r.at().y, c.shadowY);
    EXPECT_FLOAT_EQ(r.scale().x, c.scale);
    EXPECT_FLOAT_EQ(r.scale().y, c.scale);
    EXPECT_FLOAT_EQ(r.scale().z, 1.0f);
  }
}

TEST(minigames, ShadowWithoutTargetWaitsAndTakesItsStartWhenTheTargetComes) {
  testing_support::TestEngine t;
  ShadowRig r = MakeShadow(200, false);
  t.Frames(3);
  EXPECT_FLOAT_EQ(r.at().x, 90);
  // The target is known only now, already moved: its place now is the start.
  r.Put(300, 20);
  r.component->p_Taget = r.target;
  t.Frame();
  EXPECT_FLOAT_EQ(r.component->m_YStart, 20);
  EXPECT_FLOAT_EQ(r.at().x, 90);
  EXPECT_FLOAT_EQ(r.at().y, -40);
  r.Put(310, 110);  // half way to the mark from the new start
  t.Frame();
  EXPECT_FLOAT_EQ(r.at().x, 100);
  EXPECT_NEAR(r.scale().x, 1.0f, 1e-5f);
}

TEST(minigames, ShadowWithTheMarkAtTheStartHeightKeepsItsScale) {
  testing_support::TestEngine t;
  ShadowRig r = MakeShadow(0);
  t.Frame();
  // The mark rises later (it hangs on something that moves): nothing to divide by.
  r.mark->transform()->set_position({0, 100, 0});
  for (float y : {50.0f, 100.0f}) {
    r.Put(100, y);
    t.Frame();
    EXPECT_FALSE(std::isnan(r.scale().x));
    EXPECT_FLOAT_EQ(r.scale().x, 2.0f);
  }
  r.Put(100, 150);  // above the mark: gone
  t.Frame();
  EXPECT_FLOAT_EQ(r.scale().x, 0.0f);
}

}  // namespace
