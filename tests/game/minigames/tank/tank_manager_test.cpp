/*
 * Checks the tank's cannon on its own: aiming within limits, the delay between a shot and its
 * shell, the miss animation that blocks firing, and the shell pool. Each test builds a camera and
 * a tank, then steps two frames so that the tank has started and its cannon bone exists before it
 * is used. Shells move from the pool to the tank's active children and back, so FlyingShells and
 * PooledShells together show where they are.
 */
#include "game/minigames/road_rescue/tank/tank_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "game/minigames/road_rescue/tank/projectile.h"
#include "tests/game/minigames/kit/kit_test_support.h"
#include "tests/game/minigames/tank/tank_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Vector3;
using kit_test::kStep;

// Pooled shells may also be children of the tank, so being active is what marks a shell as flying.
int FlyingShells(const game::TankManager& tank) {
  int n = 0;
  for (engine::Transform* child : tank.transform()->children()) {
    if (child->gameObject()->GetComponent<game::Projectile>() != nullptr && child->gameObject()->activeSelf())
      ++n;
  }
  return n;
}

TEST(minigames, TankCannonTurnsTowardTheTargetWithinItsLimitsOnceReady) {
  testing_support::TestEngine t;
  tank_test::MainCamera();
  tank_test::Tank rig = tank_test::MakeTank();
  rig.tank->RotateMainCannon({0, 500, 0});  // before its start: no cannon to turn yet
  t.Frames(2, kStep);
  ASSERT_NE(rig.tank->MainCannon(), nullptr);
  ASSERT_TRUE(rig.tank->IsInited());
  // Targets are given relative to this point, which makes the expected angles independent of where
  // the tank stands.
  const Vector3 cannon = rig.tank->MainCannon()->transform()->position();
  struct Case {
    const char* name;
    Vector3 offset;  // target from the cannon
    float angle;     // resulting z angle in [0, 360)
  };
  // The limits are -10 and 60 degrees. A target at (100, -10) gives -5.71, within them, while
  // (-100, 10) gives about 174 and is held at 60, and (-100, -10) gives about -174 and is held at
  // -10, read back as 350.
  const Case cases[] = {
      {"ahead", {100, 0, 0}, 0.0f},
      {"up and ahead", {100, 100, 0}, 45.0f},
      {"straight up: held at the top limit", {0, 100, 0}, 60.0f},
      {"behind: held at the top limit", {-100, 10, 0}, 60.0f},
      {"slightly below ahead", {100, -10, 0}, 360.0f - 5.7106f},
      {"far below: held at the bottom limit", {10, -100, 0}, 350.0f},
      {"behind and below: held at the bottom limit", {-100, -10, 0}, 350.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig.tank->RotateMainCannon(cannon + c.offset);
    // fmod keeps the sign of its first argument, so -10 stays -10 and needs a full turn added to
    // become 350.
    float z = std::fmod(rig.tank->MainCannon()->transform()->rotationZ(), 360.0f);
    if (z < 0) z += 360.0f;
    EXPECT_NEAR(z, c.angle, 0.01f);
  }
}

TEST(minigames, TankFiresAShellAtFourFifthsOfTheFireAnimation) {
  testing_support::TestEngine t;
  tank_test::MainCamera();
  tank_test::Tank rig = tank_test::MakeTank();
  t.Frames(2, kStep);
  rig.tank->ShootProjectile();
  EXPECT_EQ(kit_test::Current(rig.cannon), "NongSung");
  // Four fifths of the 0.5 s animation is 0.4 s, so the two checks at 0.38 s and 0.42 s enclose
  // the moment of firing.
  t.Frames(19, kStep);  // 0.38 s
  EXPECT_EQ(FlyingShells(*rig.tank), 0);
  t.Frames(2, kStep);  // past 0.4 s
  EXPECT_EQ(FlyingShells(*rig.tank), 1);
  EXPECT_EQ(rig.tank->PooledShells(), 9u);
  t.Frames(10, kStep);  // the animation completes: the sway loops
  EXPECT_EQ(kit_test::Current(rig.cannon), "NongSung_Lac");
}

TEST(minigames, TankQuickTapsFireSeveralShellsAndAnEmptyPoolNone) {
  // Zero shells shows that an empty pool is not refilled on demand: the taps are accepted but
  // nothing flies.
  for (int shells : {10, 0}) {
    SCOPED_TRACE(shells);
    testing_support::TestEngine t;
    tank_test::MainCamera();
    tank_test::Tank rig = tank_test::MakeTank(shells);
    t.Frames(2, kStep);
    auto* input = engine::InputSystem::current();
    for (int i = 0; i < 3; ++i) {
      input->Tap({1500, 300});
      t.Frame(kStep);
    }
    // The last tap is 0.52 s old after this, past its 0.4 s delay, and the first shell has flown
    // no more than about 160 units, so all three are in view together.
    t.Frames(25, kStep);
    EXPECT_EQ(FlyingShells(*rig.tank), shells == 0 ? 0 : 3);
  }
}

TEST(minigames, TankMissBlocksFiringUntilItsAnimationCompletes) {
  testing_support::TestEngine t;
  tank_test::MainCamera();
  tank_test::Tank rig = tank_test::MakeTank();
  t.Frames(2, kStep);
  rig.tank->ShootNoProjectile();
  EXPECT_TRUE(rig.tank->IsShooting());
  EXPECT_EQ(kit_test::Current(rig.cannon), "Tank_BanSai");
  rig.tank->ShootProjectile();
  // Longer than the 0.4 s a shot needs, so a shot accepted during the miss would already show a
  // shell here.
  t.Frames(25, kStep);  // 0.5 s
  EXPECT_EQ(FlyingShells(*rig.tank), 0);
  EXPECT_TRUE(rig.tank->IsShooting());
  t.Frames(6, kStep);  // past 0.6 s
  EXPECT_FALSE(rig.tank->IsShooting());
  EXPECT_EQ(kit_test::Current(rig.cannon), "NongSung_Lac");
  rig.tank->ShootProjectile();
  t.Frames(25, kStep);
  EXPECT_EQ(FlyingShells(*rig.tank), 1);
}

TEST(minigames, TankShellFliesAlongTheCannonAndReturnsOutOfView) {
  testing_support::TestEngine t;
  tank_test::MainCamera();
  tank_test::Tank rig = tank_test::MakeTank(1);
  t.Frames(2, kStep);
  // A target at equal offsets in x and y turns the cannon to 45 degrees, inside its limits.
  rig.tank->RotateMainCannon(rig.tank->MainCannon()->transform()->position() + Vector3{100, 100, 0});
  rig.tank->ShootProjectile();
  t.Frames(21, kStep);
  ASSERT_EQ(FlyingShells(*rig.tank), 1);
  game::Projectile* shell = nullptr;
  // The pool holds a single shell, so the one found here is the one in flight.
  for (engine::Transform* child : rig.tank->transform()->children()) {
    if (auto* p = child->gameObject()->GetComponent<game::Projectile>()) shell = p;
  }
  ASSERT_NE(shell, nullptr);
  const Vector3 a = shell->transform()->position();
  t.Frame(kStep);
  const Vector3 b = shell->transform()->position();
  // One step of 0.02 s covers 20 units along the barrel, which at 45 degrees is about 14.14 on
  // each axis.
  EXPECT_NEAR(b.x - a.x, 20.0f / std::sqrt(2.0f), 0.01f);  // 1000 units a second
  EXPECT_NEAR(b.y - a.y, 20.0f / std::sqrt(2.0f), 0.01f);
  // In 2 s the shell climbs about 1414 units, and from -300 it needs 1050 to pass 750, so it
  // leaves over the top before it reaches the side.
  t.Frames(100, kStep);  // out beyond 540 + 10 + 200 up
  EXPECT_EQ(FlyingShells(*rig.tank), 0);
  EXPECT_EQ(rig.tank->PooledShells(), 1u);

  // A shell pooled again (two balloons in one step) is pooled once.
  shell->Exlopsion();
  EXPECT_EQ(rig.tank->PooledShells(), 1u);
}

}  // namespace
