/*
 * Moves a trigger wheel over patches of three names and checks which of them switches the mud
 * object on and logs the deep-mud line. Each case builds its own engine, lets the wheel stand
 * clear of the patch, puts it inside and then takes it out again. Frames run after every move,
 * since contacts come from the physics step and not from setting the position.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/minigames/construction_food_jeep/jeep/trigger_wheel_jeep.h"
#include "tests/support/engine_fixture.h"

namespace {

constexpr float kStep = 0.02f;

TEST(minigames, WheelTriggerShowsItsMudInDeepMudOnly) {
  struct Case {
    const char* patch;
    bool shown;
  };
  for (const Case& c : {Case{"mire2", true}, Case{"mire", false}, Case{"Ground", false}}) {
    SCOPED_TRACE(c.patch);
    testing_support::TestEngine t;
    engine::LogCapture log;
    auto* patch = engine::GameObject::Create(c.patch);
    patch->transform()->set_position({300, 0, 0});
    patch->AddComponent<engine::BoxCollider2D>()->set_size({100, 40});

    auto* wheel = engine::GameObject::Create("WheelBack");
    wheel->AddComponent<engine::Rigidbody2D>()->set_bodyType(engine::RigidbodyType2D::Kinematic);
    auto* trigger = wheel->AddComponent<engine::CircleCollider2D>();
    trigger->set_radius(30);
    trigger->set_isTrigger(true);
    auto* mud = engine::GameObject::Create("Muddy");
    mud->SetActive(false);
    wheel->AddComponent<game::TriggerWheelJeep>()->p_effectMireObject = mud;

    // The wheel at the origin reaches to x 30 and the patch begins at 250, so no contact exists
    // yet.
    t.Frames(3, kStep);
    EXPECT_FALSE(mud->activeSelf());
    wheel->transform()->set_position({300, 0, 0});
    t.Frames(3, kStep);
    EXPECT_EQ(mud->activeSelf(), c.shown);
    EXPECT_EQ(log.Contains("deep mud"), c.shown);
    wheel->transform()->set_position({900, 0, 0});  // out again: the mud stays
    t.Frames(3, kStep);
    EXPECT_EQ(mud->activeSelf(), c.shown);
  }
}

}  // namespace
