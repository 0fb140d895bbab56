/*
 * Checks how a balcony answers a tap, and how its bot reacts to the police light, on small
 * hand-built rigs instead of the shipped scenes. A balcony's behaviour depends on its vehicle
 * type, the kind of occupant and flags on the minigame's manager, so the tests are mostly tables
 * that set those inputs, tap once and compare the flags afterwards. Each case builds its own
 * engine, manager and balcony, and steps a frame before the flags are set.
 */
#include "game/minigames/road_rescue/balcony/balcony.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/minigames/road_rescue/fire_truck/fire_truck.h"
#include "game/minigames/road_rescue/fire_truck/minigame_fire_truck.h"
#include "game/minigames/road_rescue/police/minigame_police.h"
#include "tests/game/minigames/balcony/balcony_test_support.h"

namespace {

using balcony_test::MakeBalcony;
using balcony_test::MakeBot;
using balcony_test::Tap;
using game::ANIM_STATUS;
using game::CAR_TYPE;
using game::CHAR_TYPE;

/// The occupant of a kind: a bot, or a plain object for a character or fire.
engine::GameObject* Occupant(CHAR_TYPE kind) {
  // Only the bot needs a real component, because the tests later read its state through
  // CacheBot(). For the other kinds the balcony gets a bare object and the kind passed beside it.
  if (kind == CHAR_TYPE::BOT) return MakeBot({500, 300, 0})->gameObject();
  return engine::GameObject::Create(kind == CHAR_TYPE::FIRE ? "Fire_1" : "Pimble_TANSU");
}

TEST(minigames, BalconyTapOnTheFireTruckHouseSpraysCharactersAndFiresAndTeasesBots) {
  struct Case {
    const char* label;
    CHAR_TYPE kind;
    bool watering;
    bool sprayed;
  };
  const std::vector<Case> cases = {
      {"character", CHAR_TYPE::PIMBLE, false, true},
      {"fire", CHAR_TYPE::FIRE, false, true},
      {"bot", CHAR_TYPE::BOT, false, false},
      {"character while water flows", CHAR_TYPE::PIMBLE, true, false},
      {"bot while water flows", CHAR_TYPE::BOT, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    auto* manager = engine::GameObject::Create("MinigameFireTruck")->AddComponent<game::MinigameFireTruck>();
    manager->p_fireTruck = engine::GameObject::Create("FireTruck")->AddComponent<game::FireTruck>();
    game::Balcony* balcony = MakeBalcony(CAR_TYPE::FIRE_TRUCK, {500, 300, 0});
    balcony->SetCharacter(Occupant(c.kind), c.kind);
    t.Frame();
    // Set after the first frame, so that start-up code cannot overwrite the values the case
    // depends on.
    manager->NumPimble = 3;
    manager->IsWatering = c.watering;
    balcony->HandMode = false;  // never consulted here

    Tap(*balcony);
    // A spray lowers the count from 3 to 2, marks the balcony as clicked and shows its water. In
    // the refused cases all three stay as they were.
    EXPECT_EQ(manager->NumPimble, c.sprayed ? 2 : 3);
    EXPECT_EQ(balcony->IsClicked, c.sprayed);
    EXPECT_EQ(balcony->p_cucNuoc->activeSelf(), c.sprayed);
    if (c.kind == CHAR_TYPE::BOT) {
      // A tap teases the bot only while no water flows; otherwise it stays idle.
      EXPECT_EQ(balcony->CacheBot()->p_animStatus, c.watering ? ANIM_STATUS::IDLE : ANIM_STATUS::FUN);
    }
    if (c.sprayed) {
      Tap(*balcony);  // a served balcony stays served and is not counted again
      EXPECT_EQ(manager->NumPimble, 2);
    }
  }
}

TEST(minigames, BalconyTapOnThePoliceHouseFollowsTheLightModeAndTheManagersFlags) {
  struct Case {
    const char* label;
    CHAR_TYPE kind;
    bool autoRandom;
    // For the automatic light this is the lit state. In the cases played by tap it starts false
    // and is true afterwards, even when the tap is otherwise refused.
    bool handMode;
    bool scaling;
    bool processing;
    ANIM_STATUS botAfter;  ///< for a bot occupant
    bool clicked;
    bool handModeAfter;
    bool scalingAfter;
    // Whether the tap starts the light moving; if so, this balcony must also become the manager's
    // active slot.
    bool lightSent;
  };
  const std::vector<Case> cases = {
      {"auto, not lit: a bot is teased", CHAR_TYPE::BOT, true, false, false, false, ANIM_STATUS::FUN, false,
       false, false, false},
      {"auto, not lit: a character ignores it", CHAR_TYPE::PIMBLE, true, false, false, false,
       ANIM_STATUS::NONE, false, false, false, false},
      {"auto, lit: a bot is chosen", CHAR_TYPE::BOT, true, true, false, false, ANIM_STATUS::SADNESS, true,
       true, true, false},
      {"auto, lit, while a bot is taken", CHAR_TYPE::BOT, true, true, true, false, ANIM_STATUS::IDLE, false,
       true, true, false},
      {"auto, lit: a character ignores it", CHAR_TYPE::PIMBLE, true, true, false, false, ANIM_STATUS::NONE,
       false, true, false, false},
      {"by tap: the light goes to a bot", CHAR_TYPE::BOT, false, false, false, false, ANIM_STATUS::IDLE, true,
       true, false, true},
      {"by tap: the light goes to a character", CHAR_TYPE::PIMBLE, false, false, false, false,
       ANIM_STATUS::NONE, false, true, false, true},
      {"by tap while the light travels", CHAR_TYPE::BOT, false, false, false, true, ANIM_STATUS::IDLE, false,
       true, false, false},
      {"by tap while a bot is taken", CHAR_TYPE::BOT, false, false, true, false, ANIM_STATUS::IDLE, false,
       true, true, false},
      {"by tap on a fire", CHAR_TYPE::FIRE, false, false, false, false, ANIM_STATUS::NONE, false, true, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    game::Balcony* balcony = MakeBalcony(CAR_TYPE::POLICE_CAR, {500, 300, 0});
    const balcony_test::PoliceRig rig = balcony_test::MakePolice({balcony}, c.autoRandom, 3);
    balcony->SetCharacter(Occupant(c.kind), c.kind);
    t.Frame();
    // These flags go in after the frame, so the tap meets exactly the state in the table and not
    // one left by start-up.
    balcony->HandMode = c.handMode;
    rig.manager->IsScaling = c.scaling;
    rig.manager->IsProcessing = c.processing;

    Tap(*balcony);
    EXPECT_EQ(balcony->IsClicked, c.clicked);
    EXPECT_EQ(balcony->HandMode, c.handModeAfter);
    EXPECT_EQ(rig.manager->IsScaling, c.scalingAfter);
    EXPECT_EQ(rig.manager->IsLightMoving(), c.lightSent);
    if (c.lightSent) {
      EXPECT_EQ(rig.manager->ActiveSlot(), balcony);
    }
    // Only a bot has an animation state to compare; for the other occupants botAfter is a
    // placeholder.
    if (c.kind == CHAR_TYPE::BOT) {
      EXPECT_EQ(balcony->CacheBot()->p_animStatus, c.botAfter);
    }
  }
}

// The limit of 100 has a dead band of its own: below it the bot is scared, above it the bot calms
// down, and at exactly 100 it keeps its earlier state. That is why 100 appears twice, with SCARE
// expected after scared and IDLE after idle.
TEST(minigames, BalconyWithTheAutomaticLightScaresBelowAHundredUnitsAndCalmsAbove) {
  struct Case {
    float distance;
    bool scaredBefore;
    ANIM_STATUS after;
  };
  const std::vector<Case> cases = {
      {99.0f, false, ANIM_STATUS::SCARE}, {100.0f, false, ANIM_STATUS::IDLE},
      {101.0f, false, ANIM_STATUS::IDLE}, {99.0f, true, ANIM_STATUS::SCARE},
      {100.0f, true, ANIM_STATUS::SCARE}, {101.0f, true, ANIM_STATUS::IDLE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.distance) + (c.scaredBefore ? " scared" : " idle"));
    testing_support::TestEngine t;
    // The light stands at (-90, -220), and the balcony is shifted along x only, so the offset is
    // the distance itself: 99 puts it at x = 9.
    const engine::Vector3 at{-90.0f + c.distance, -220.0f, 0.0f};
    game::Balcony* balcony = MakeBalcony(CAR_TYPE::POLICE_CAR, at);
    balcony_test::MakePolice({balcony}, true, 3);
    game::Bot* bot = MakeBot(at);
    t.Frame();  // the bot starts idle
    balcony->SetCharacter(bot->gameObject(), CHAR_TYPE::BOT);
    // The earlier state is forced just before the single frame in which the balcony judges the
    // distance, so that one frame decides the result.
    if (c.scaredBefore) bot->SetAnimScare();
    t.Frame();
    EXPECT_EQ(bot->p_animStatus, c.after);
  }
}

TEST(minigames, BalconyWithoutAnOccupantIgnoresTapsAndTheLight) {
  {
    testing_support::TestEngine t;
    auto* fire = engine::GameObject::Create("MinigameFireTruck")->AddComponent<game::MinigameFireTruck>();
    fire->p_fireTruck = engine::GameObject::Create("FireTruck")->AddComponent<game::FireTruck>();
    game::Balcony* empty = MakeBalcony(CAR_TYPE::FIRE_TRUCK, {500, 300, 0});
    t.Frame();
    // With one character left to serve, a tap wrongly counted as a spray would show as 0.
    fire->NumPimble = 1;
    Tap(*empty);  // the default kind is a character: without one nobody is sprayed
    EXPECT_EQ(fire->NumPimble, 1);
    EXPECT_FALSE(empty->IsClicked);
    EXPECT_FALSE(fire->IsWatering);
    EXPECT_FALSE(empty->p_cucNuoc->activeSelf());
  }

  for (const bool autoRandom : {true, false}) {
    SCOPED_TRACE(autoRandom ? "automatic light" : "light by tap");
    testing_support::TestEngine police;
    game::Balcony* balcony = MakeBalcony(CAR_TYPE::POLICE_CAR, {-90, -220, 0});  // under the light
    // The kind says bot although none was set, so code that trusts the kind alone would reach for
    // a missing bot.
    balcony->p_charType = CHAR_TYPE::BOT;
    const balcony_test::PoliceRig rig = balcony_test::MakePolice({balcony}, autoRandom, 3);
    // Two frames directly under the light let the distance check run without an occupant.
    police.Frames(2);
    // With the automatic light this is the state in which a tap would choose a bot, so only the
    // missing occupant can be the reason that nothing happens.
    balcony->HandMode = true;
    Tap(*balcony);
    EXPECT_FALSE(balcony->IsClicked);
    EXPECT_FALSE(rig.manager->IsScaling);
    EXPECT_FALSE(rig.manager->IsLightMoving());
    // Called directly as well, since both must return quietly when there is no bot to animate.
    balcony->ChangeAnimScare();
    balcony->ChangeAnimNoMoreScare();
    EXPECT_EQ(balcony->CacheBot(), nullptr);
  }
}

}  // namespace
