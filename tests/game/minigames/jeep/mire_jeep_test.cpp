/*
 * Moves two bodies into a mud patch's trigger and checks that the splash lasts one second from the
 * first entry, is not prolonged by a second one, and can start again later.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/minigames/construction_food_jeep/jeep/mire_jeep.h"
#include "tests/support/engine_fixture.h"

namespace {

constexpr float kStep = 0.02f;

// A kinematic body stays where the test puts it, and its collider lets the patch's trigger notice
// it.
engine::GameObject* Mover(const std::string& name, float x) {
  auto* go = engine::GameObject::Create(name);
  go->transform()->set_position({x, 0, 0});
  go->AddComponent<engine::Rigidbody2D>()->set_bodyType(engine::RigidbodyType2D::Kinematic);
  go->AddComponent<engine::BoxCollider2D>()->set_size({20, 20});
  return go;
}

TEST(minigames, MudPatchSplashesForOneSecondFromTheFirstEntry) {
  testing_support::TestEngine t;
  auto* patch = engine::GameObject::Create("mire2");
  auto* box = patch->AddComponent<engine::BoxCollider2D>();
  box->set_size({200, 40});
  box->set_isTrigger(true);
  auto* splash = engine::GameObject::Create("Splash");
  splash->SetActive(false);
  patch->AddComponent<game::Mire_Jeep>()->p_effectMireObject = splash;
  engine::GameObject* first = Mover("WheelBack", 600);
  engine::GameObject* second = Mover("WheelFront", 900);
  t.Frames(2, kStep);
  EXPECT_FALSE(splash->activeSelf());

  first->transform()->set_position({0, 0, 0});
  t.Frame(kStep);
  EXPECT_TRUE(splash->activeSelf());
  t.Frames(25, kStep);
  second->transform()->set_position({50, 0, 0});  // enters while the splash shows
  // The first entry is now 46 frames (0.92 s) old. Ten more make 1.12 s, when the splash must be
  // gone, although the second body entered only about 0.6 s before.
  t.Frames(20, kStep);
  EXPECT_TRUE(splash->activeSelf());
  t.Frames(10, kStep);  // one second after the first entry
  EXPECT_FALSE(splash->activeSelf());

  first->transform()->set_position({600, 0, 0});
  t.Frames(2, kStep);
  first->transform()->set_position({0, 0, 0});  // a new entry splashes again
  t.Frame(kStep);
  EXPECT_TRUE(splash->activeSelf());
}

}  // namespace
