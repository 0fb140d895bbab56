/*
 * Checks point queries, raycasts and pointer picking against colliders placed in code. Each test
 * builds boxes or a polygon through the fixture and asks the physics world, the collider itself or
 * a pointer raycaster what lies at a position. No test here runs a step between a change and its
 * query, so answers must reflect the current transforms and switches.
 */
#include <gtest/gtest.h>

#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_raycaster_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider_2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Vector2;
using physics_test::physics;

// Looks the world up on each call instead of keeping a reference. It needs a running engine, which
// the fixture provides, because the pointer is dereferenced unchecked.
engine::PhysicsWorld& World() { return *engine::PhysicsWorld::running(); }

TEST_F(physics, PointQueryFindsTriggersAndSkipsSwitchedOffColliders) {
  auto* trigger = Box("trigger", {0, 0}, {100, 100}, true);
  auto* solid = Box("solid", {30, 0}, {100, 100}, false);
  // Along x the trigger covers -50 to 50 and the solid -20 to 80, so x = 10 lies in both. The
  // vector comparison also fixes the order, here the order of creation.
  EXPECT_EQ(World().OverlapPointAll({10, 10}), (std::vector<engine::Collider2D*>{trigger, solid}));
  // x = -40 is left of the solid's edge at -20, which leaves the trigger alone.
  EXPECT_EQ(World().OverlapPoint({-40, 0}), trigger);
  EXPECT_EQ(World().OverlapPoint({500, 0}), nullptr);
  // Placement changed by code is seen at once, without a step.
  trigger->transform()->set_position({500, 0, 0});
  EXPECT_EQ(World().OverlapPoint({500, 0}), trigger);
  trigger->set_enabled(false);
  EXPECT_EQ(World().OverlapPoint({500, 0}), nullptr);
  EXPECT_FALSE(trigger->OverlapPoint({500, 0}));
  EXPECT_TRUE(solid->OverlapPoint({70, 40}));
}

TEST_F(physics, ConcavePolygonHitsOnlyInsideItsOutline) {
  auto* go = engine::GameObject::Create("L");
  auto* poly = go->AddComponent<engine::PolygonCollider2D>();
  // An L shape: the notch at the upper right is outside.
  poly->set_points({{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}});
  EXPECT_TRUE(poly->OverlapPoint({50, 150}));
  EXPECT_TRUE(poly->OverlapPoint({150, 50}));
  EXPECT_FALSE(poly->OverlapPoint({150, 150}));
  // Scale and rotation of the object apply.
  go->transform()->set_localScale({2, 2, 1});
  // Undoing the scale of 2 turns (350, 50) into (175, 25), inside the foot of the L; unscaled, the
  // shape ends at x = 200.
  EXPECT_TRUE(poly->OverlapPoint({350, 50}));
  go->transform()->set_localEulerAngles({0, 0, 90});
  // A quarter turn counterclockwise takes (x, y) to (-y, x), so the scaled point (350, 50) lands
  // on (-50, 350).
  EXPECT_TRUE(poly->OverlapPoint({-50, 350}));
}

TEST_F(physics, RaycastReturnsTheNearestHit) {
  Box("far", {400, 0}, {100, 100}, false);
  // Created second and a trigger, so neither creation order nor being solid can decide the hit.
  Box("near", {200, 0}, {100, 100}, true);
  engine::RaycastHit2D hit = World().Raycast({0, 0}, {1, 0});
  ASSERT_NE(hit.collider, nullptr);
  EXPECT_EQ(hit.collider->gameObject()->name(), "near");
  // The near box is centred at 200 with half width 50, so its left face is at 150 and its normal
  // points back along -x.
  EXPECT_NEAR(hit.distance, 150.0f, 0.5f);
  EXPECT_NEAR(hit.point.x, 150.0f, 0.5f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  // A reach of 100 stops short of the face at 150.
  EXPECT_EQ(World().Raycast({0, 0}, {1, 0}, 100.0f).collider, nullptr);
  // A zero direction yields an empty hit, even though the origin is a valid point.
  EXPECT_EQ(World().Raycast({0, 0}, {0, 0}).collider, nullptr);
}

TEST_F(physics, PointerRaycasterOffersCollidersUnderThePointer) {
  auto* box = Box("button", {100, 100}, {50, 50}, true);
  box->transform()->set_position({100, 100, -2});
  Box("hidden", {100, 100}, {50, 50}, false)->gameObject()->SetActive(false);
  // Screen pixels are world units shifted by 1000 here.
  engine::PhysicsRaycaster2D raycaster([](Vector2 s) {
    // The pointer (1100, 1110) becomes (100, 110), inside the button's 75 to 125 on both axes.
    return std::optional<Vector2>(s - Vector2{1000, 1000});
  });
  std::vector<engine::RaycastResult> results;
  raycaster.Raycast({1100, 1110}, results);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].target.get(), box->gameObject());
  // The button's z of -2 is reported as depth 2, while worldPosition keeps the signed z.
  EXPECT_FLOAT_EQ(results[0].depth, 2.0f);
  EXPECT_EQ(results[0].worldPosition, (engine::Vector3{100, 110, -2}));
  results.clear();
  raycaster.set_raycastEnabled(false);
  raycaster.Raycast({1100, 1110}, results);
  EXPECT_TRUE(results.empty());
}

}  // namespace
