/*
 * Exercises GameManager inside a running engine: how it picks characters and game modes, what it
 * records per vehicle, how its single instance comes and goes, and how it asks for a choice scene.
 * A pick sets the vehicle and calls RandomCharacter, which leaves the result in the manager's
 * fields and in that vehicle's record. Each test builds its FoundationEngine before touching the
 * manager. Scene changes and object removal show up after a frame has been stepped, so checks on
 * them follow a Frame call. Restart gives a new engine on the same folders, so preferences carry
 * over while the manager starts afresh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/reflect/enum_info.h"
#include "engine/storage/preferences.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/scene_transition_seam.h"
#include "tests/game/foundation/foundation_fixture.h"

namespace {

using game::CAR_TYPE;
using game::CHARACTER_ENUM;
using game::GAME_MODE;
using game::GameManager;

// The tests using these seeds assert rules that hold for any draw, not a particular sequence;
// several seeds make it likelier that different branches are taken.
constexpr std::uint32_t kSeeds[] = {1, 2, 3, 7, 42, 99, 1234, 65535};

std::string Name(CHARACTER_ENUM c) { return std::string(engine::EnumName(c)); }

// CarType has to be set before RandomCharacter, because the pick is recorded under that vehicle's
// name. The returned manager carries the outcome in CharacterName and GameMode.
GameManager& Pick(CAR_TYPE car, const std::vector<CHARACTER_ENUM>& characters, bool album = false) {
  GameManager& gm = *GameManager::Instance();
  gm.CarType = car;
  gm.RandomCharacter(characters, album);
  return gm;
}

}  // namespace

TEST(foundation, FirstPickCreatesTheVehicleRecord) {
  FoundationEngine env;
  for (std::uint32_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    env.Restart();
    // Seeding follows the restart, so the pick starts from a known state whatever the engine did
    // while starting.
    engine::Random::InitState(seed);
    GameManager& gm = Pick(CAR_TYPE::FIRE_TRUCK, {CHARACTER_ENUM::TANSU, CHARACTER_ENUM::DREK});
    const CHARACTER_ENUM picked = gm.CharacterName;
    ASSERT_TRUE(picked == CHARACTER_ENUM::TANSU || picked == CHARACTER_ENUM::DREK);
    const CHARACTER_ENUM other =
        picked == CHARACTER_ENUM::TANSU ? CHARACTER_ENUM::DREK : CHARACTER_ENUM::TANSU;
    const std::string drawn(engine::EnumName(gm.GameMode));
    const std::string undrawn = drawn == "PUZZLE" ? "MINIGAME" : "PUZZLE";

    const game::GameData* record = gm.GetData("FIRE_TRUCK");
    ASSERT_NE(record, nullptr);
    // The record holds both candidates, but mode entries just for the one picked. If TANSU is
    // drawn with PUZZLE, TANSU and TANSU_FIRE_TRUCK_PUZZLE are true, while DREK and
    // TANSU_FIRE_TRUCK_MINIGAME are false.
    const game::GameData::Map expected{{Name(picked), true},
                                       {Name(other), false},
                                       {Name(picked) + "_FIRE_TRUCK_" + drawn, true},
                                       {Name(picked) + "_FIRE_TRUCK_" + undrawn, false}};
    EXPECT_EQ(record->GetValue(), expected);
    // Picking for one vehicle must not create a record for another.
    EXPECT_EQ(gm.GetData("POLICE_CAR"), nullptr);
  }
}

TEST(foundation, CharactersTakeTurnsThenStartANewRound) {
  FoundationEngine env;
  const std::vector<CHARACTER_ENUM> three{CHARACTER_ENUM::OLKA, CHARACTER_ENUM::MIREL, CHARACTER_ENUM::NUVIK};
  for (std::uint32_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    env.Restart();
    engine::Random::InitState(seed);
    std::vector<CHARACTER_ENUM> picks;
    for (int i = 0; i < 3; ++i) picks.push_back(Pick(CAR_TYPE::JEEP, three).CharacterName);
    // A set of three after three picks means nobody was repeated before everyone had a turn.
    EXPECT_EQ(std::set<CHARACTER_ENUM>(picks.begin(), picks.end()).size(), 3u);

    // The fourth pick starts a round: only it counts as played.
    const CHARACTER_ENUM fourth = Pick(CAR_TYPE::JEEP, three).CharacterName;
    const game::GameData* record = GameManager::Instance()->GetData("JEEP");
    for (CHARACTER_ENUM c : three) EXPECT_EQ(record->IsPlayedCharacter(c), c == fourth) << Name(c);

    // The fourth pick already belongs to the new round, so two more picks must bring the two
    // remaining characters and complete the set.
    std::set<CHARACTER_ENUM> round{fourth};
    round.insert(Pick(CAR_TYPE::JEEP, three).CharacterName);
    round.insert(Pick(CAR_TYPE::JEEP, three).CharacterName);
    EXPECT_EQ(round.size(), 3u);
  }
}

TEST(foundation, ASingleCharacterAlwaysWinsAlsoInAlbumMode) {
  FoundationEngine env;
  // DREK is stored as the last photo character, which would rule him out in album mode if there
  // were anyone else to choose.
  GameManager::SaveGamePlay(CAR_TYPE::TANK, CHARACTER_ENUM::DREK);
  for (bool album : {false, true}) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(Pick(CAR_TYPE::TANK, {CHARACTER_ENUM::DREK}, album).CharacterName, CHARACTER_ENUM::DREK);
    }
  }
}

TEST(foundation, AlbumModeNeverRepeatsTheLastPhotoCharacter) {
  FoundationEngine env;
  for (std::uint32_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    env.Restart();
    engine::Random::InitState(seed);
    // With MIREL stored for this vehicle, OLKA is the one candidate left out of two. Album mode
    // therefore has to put avoiding the stored character above taking turns.
    GameManager::SaveGamePlay(CAR_TYPE::CRANE, CHARACTER_ENUM::MIREL);
    // OLKA is picked every time, even once already played in this round.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Pick(CAR_TYPE::CRANE, {CHARACTER_ENUM::OLKA, CHARACTER_ENUM::MIREL}, true).CharacterName,
                CHARACTER_ENUM::OLKA);
    }
  }
}

TEST(foundation, ModesAlternateAcrossVehiclesAndRestartWhenBothArePlayed) {
  FoundationEngine env;
  for (std::uint32_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    env.Restart();
    engine::Random::InitState(seed);
    // Both modes open on every fresh vehicle: the previous mode is dropped.
    std::vector<GAME_MODE> modes;
    for (CAR_TYPE car : {CAR_TYPE::POLICE_CAR, CAR_TYPE::FOOD_TRUCK, CAR_TYPE::SCHOOL_BUS, CAR_TYPE::JEEP}) {
      modes.push_back(Pick(car, {CHARACTER_ENUM::TANSU}).GameMode);
    }
    // The previous mode is remembered by the manager and not per vehicle, so a run such as PUZZLE,
    // MINIGAME, PUZZLE, MINIGAME is expected across four different vehicles.
    for (std::size_t i = 1; i < modes.size(); ++i) EXPECT_NE(modes[i], modes[i - 1]) << i;

    // One character on one vehicle: the second play takes the other mode,
    // the third finds both played and clears them before marking its own.
    const GAME_MODE first = Pick(CAR_TYPE::EXCAVATOR, {CHARACTER_ENUM::OLKA}).GameMode;
    const GAME_MODE second = Pick(CAR_TYPE::EXCAVATOR, {CHARACTER_ENUM::OLKA}).GameMode;
    EXPECT_NE(first, second);
    const GAME_MODE third = Pick(CAR_TYPE::EXCAVATOR, {CHARACTER_ENUM::OLKA}).GameMode;
    // If the first play was PUZZLE, the second was MINIGAME. The third finds both played, clears
    // them and drops the previous mode, MINIGAME, which leaves PUZZLE again.
    EXPECT_EQ(third, first);
    const game::GameData* record = GameManager::Instance()->GetData("EXCAVATOR");
    EXPECT_TRUE(record->IsPlayedMode("OLKA_EXCAVATOR_" + std::string(engine::EnumName(third))));
    // The second mode reads as unplayed because the third pick cleared it; without the clearing
    // both would be true.
    EXPECT_FALSE(record->IsPlayedMode("OLKA_EXCAVATOR_" + std::string(engine::EnumName(second))));
    EXPECT_EQ(GameManager::Instance()->PreviousGameMode(), engine::EnumName(third));
  }
}

TEST(foundation, SaveGameNeedsARecordAndRebuildsMissingProgress) {
  FoundationEngine env;
  GameManager& gm = *GameManager::Instance();
  gm.CarType = CAR_TYPE::TANK;
  // Neither save call creates a record. That happens on a pick, so TANK still has none afterwards.
  gm.SaveGame();
  gm.SaveCharacter();
  EXPECT_EQ(gm.GetData("TANK"), nullptr);

  // Progress dropped under a holder that outlived FreeMemory.
  gm.PlayProcess.reset();
  gm.SaveGame();
  ASSERT_TRUE(gm.PlayProcess.has_value());
  // Rebuilding gives one entry per vehicle, even for vehicles that have no record yet.
  EXPECT_EQ(gm.PlayProcess->size(), 12u);
  gm.PlayProcess.reset();
  // A pick has to rebuild missing progress as well, since it needs somewhere to store the new
  // record.
  gm.RandomCharacter({CHARACTER_ENUM::NUVIK}, false);
  ASSERT_NE(gm.GetData("TANK"), nullptr);
  EXPECT_TRUE(gm.GetData("TANK")->IsPlayedCharacter(CHARACTER_ENUM::NUVIK));
}

// With nobody to choose from, both modes of picking must return before drawing a game mode or
// creating a record, so the starting values of the manager stay in place.
TEST(foundation, AnEmptyCharacterListChangesNothing) {
  FoundationEngine env;
  GameManager& gm = *GameManager::Instance();
  gm.CarType = CAR_TYPE::AMBULANCE;
  gm.RandomCharacter({}, false);
  gm.RandomCharacter({}, true);
  EXPECT_EQ(gm.CharacterName, CHARACTER_ENUM::OLKA);
  EXPECT_EQ(gm.GameMode, GAME_MODE::MINIGAME);
  EXPECT_EQ(gm.GetData("AMBULANCE"), nullptr);
  EXPECT_TRUE(gm.PreviousGameMode().empty());
}

TEST(foundation, FirstUseCreatesAPersistentGameState) {
  FoundationEngine env;
  GameManager* gm = GameManager::Instance();
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(GameManager::Instance(), gm);
  EXPECT_EQ(gm->gameObject()->name(), "~GameManager");
  EXPECT_EQ(gm->CarType, CAR_TYPE::POLICE_CAR);
  EXPECT_EQ(gm->GameMode, GAME_MODE::MINIGAME);
  EXPECT_EQ(gm->p_IndexSnapshot, -1);
  ASSERT_TRUE(gm->PlayProcess.has_value());
  EXPECT_EQ(gm->PlayProcess->size(), 12u);
  EXPECT_TRUE(gm->PlayProcess->contains("AGITATOR_TRUCK"));
  // The manager's object must outlive the scene change. Two frames give the load and the removal
  // of old objects time to happen.
  engine::LoadScene("B");
  env.Frames(2);
  EXPECT_EQ(GameManager::Instance(), gm);
}

namespace {
// The value 4 differs from the expected -1, so a test can tell whether the scene's value was
// reset.
constexpr const char* kSceneWithCopy =
    R"({"objects": [{"name": "GM", "components": [{"type": "GameManager", "fields": {"p_IndexSnapshot": 4}}]}]})";

// Walks the world's objects instead of asking Instance(), so it also finds managers that never
// registered. Objects already marked for destruction are skipped because they can still be in the
// world for a while.
std::vector<GameManager*> AllManagers() {
  std::vector<GameManager*> out;
  for (engine::GameObject* go : engine::Engine::current().world().AllObjects()) {
    if (auto* gm = go->GetComponent<GameManager>(); gm != nullptr && !go->pendingDestroy()) out.push_back(gm);
  }
  return out;
}
}  // namespace

TEST(foundation, ASceneCopyRegistersOnlyBeforeAnyFirstUse) {
  FoundationEngine env;
  env.WriteScene("A", kSceneWithCopy);
  env.WriteScene("B", kSceneWithCopy);
  engine::LoadScene("A");
  env.Frame();
  // Asked before Instance(), which creates a manager when none is registered and would hide a copy
  // that failed to register.
  ASSERT_TRUE(GameManager::HasInstance());
  GameManager* placed = GameManager::Instance();
  EXPECT_EQ(placed->gameObject()->name(), "GM");
  // A manager placed in a scene keeps its field defaults. The starting values POLICE_CAR and
  // MINIGAME are set when first use creates the manager, which did not happen here.
  EXPECT_EQ(placed->CarType, CAR_TYPE::CRANE);
  EXPECT_EQ(placed->GameMode, GAME_MODE{});
  EXPECT_EQ(placed->p_IndexSnapshot, -1);  // the first enable resets the scene value

  // The next scene's copy finds the instance and removes itself.
  engine::LoadScene("B");
  env.Frames(2);
  EXPECT_EQ(GameManager::Instance(), placed);
  EXPECT_EQ(AllManagers(), std::vector<GameManager*>{placed});
}

TEST(foundation, ASceneCopyStaysInertOnceFirstUseRan) {
  FoundationEngine env;
  GameManager* created = GameManager::Instance();
  // Gives up the first instance, and the frame after it lets the removal finish. What remains is
  // the fact that first use has run in this engine, and that alone keeps the scene copy from
  // registering.
  created->FreeMemory();
  env.Frame();
  env.WriteScene("A", kSceneWithCopy);
  engine::LoadScene("A");
  env.Frame();
  EXPECT_FALSE(GameManager::HasInstance());
  EXPECT_EQ(AllManagers().size(), 1u);  // the inert copy keeps its object
  GameManager* fresh = GameManager::Instance();
  EXPECT_EQ(fresh->gameObject()->name(), "~GameManager");
  // The inert copy is neither reused nor removed: first use builds a new object beside it.
  EXPECT_EQ(AllManagers().size(), 2u);
}

TEST(foundation, FreeMemoryResetsTheStateAndKeepsPreferences) {
  FoundationEngine env;
  GameManager* gm = &Pick(CAR_TYPE::FIRE_TRUCK, {CHARACTER_ENUM::TANSU});
  gm->p_EffectAlbum = false;
  gm->p_IndexSnapshot = 3;
  GameManager::SetWatched_STB("STB_Police_Begin");
  GameManager::SaveGamePlay(CAR_TYPE::FIRE_TRUCK, CHARACTER_ENUM::TANSU);
  gm->FreeMemory();
  // Read through the old pointer before the next frame, because the freed manager's object stays
  // in place until the engine steps.
  EXPECT_FALSE(gm->PlayProcess.has_value());
  env.Frame();

  GameManager* fresh = GameManager::Instance();
  EXPECT_EQ(fresh->CarType, CAR_TYPE::POLICE_CAR);
  EXPECT_EQ(fresh->GameMode, GAME_MODE::MINIGAME);
  EXPECT_TRUE(fresh->p_EffectAlbum);
  EXPECT_EQ(fresh->p_IndexSnapshot, -1);
  EXPECT_EQ(fresh->GetData("FIRE_TRUCK"), nullptr);
  EXPECT_TRUE(GameManager::IsWatched_STB("STB_Police_Begin"));
  // The preference key is the vehicle name followed by "Album", and the value is the character's
  // name.
  EXPECT_EQ(engine::Engine::current().preferences().GetString("FIRE_TRUCKAlbum"), "TANSU");
}

TEST(foundation, PreferenceValuesSurviveAnEngineRestart) {
  FoundationEngine env;
  EXPECT_FALSE(GameManager::IsWatched_STB("STB_Tank_Begin"));
  GameManager::SetWatched_STB("STB_Tank_Begin");
  GameManager::SaveGamePlay(CAR_TYPE::POLICE_CAR, CHARACTER_ENUM::NUVIK);
  // The old engine is destroyed before the new one opens the same data folder, so the values
  // checked below must have been written to storage.
  env.Restart();
  EXPECT_TRUE(GameManager::IsWatched_STB("STB_Tank_Begin"));
  EXPECT_EQ(engine::Engine::current().preferences().GetString("POLICE_CARAlbum"), "NUVIK");
  // The album pick reads it back in the new run.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Pick(CAR_TYPE::POLICE_CAR, {CHARACTER_ENUM::NUVIK, CHARACTER_ENUM::DREK}, true).CharacterName,
              CHARACTER_ENUM::DREK);
  }
}

// The range includes min and excludes max. A count above the range size is cut down to it (0..4 x9
// gives 4 values), a negative count gives none, and so does an empty or reversed range such as
// 5..5 or 5..3. Bounds may be negative: -3..0 x3 has to return -3, -2 and -1 in some order.
TEST(foundation, RandomIndexDrawsDistinctValuesOfTheRange) {
  FoundationEngine env;
  struct Case {
    int min, max, count;
    std::size_t expectedSize;
  };
  const Case cases[] = {{0, 4, 4, 4}, {0, 4, 0, 0}, {0, 4, -2, 0}, {0, 4, 9, 4},
                        {5, 5, 2, 0}, {5, 3, 1, 0}, {2, 10, 3, 3}, {-3, 0, 3, 3}};
  for (std::uint32_t seed : kSeeds) {
    engine::Random::InitState(seed);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << seed << ": " << c.min << ".." << c.max << " x" << c.count);
      const std::vector<int> drawn = GameManager::RandomIndex(c.min, c.max, c.count);
      EXPECT_EQ(drawn.size(), c.expectedSize);
      // Putting the values in a set removes repeats, so equal sizes prove that they are distinct.
      EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size());
      for (int v : drawn) EXPECT_TRUE(v >= c.min && v < c.max) << v;
    }
  }
}

TEST(foundation, ChoiceSceneLoadsDirectlyWithoutAnOverlay) {
  FoundationEngine env;
  GameManager& gm = Pick(CAR_TYPE::FIRE_TRUCK, {CHARACTER_ENUM::TANSU});
  gm.LoadStoryboard();
  env.Frame();
  EXPECT_EQ(env.ActiveScene(), "Choose_FireTruck");

  // An overlay that cannot be built falls back the same way.
  game::SceneTransitionSeam::Install([](const std::function<void()>&, auto) { return false; });
  gm.LoadStoryboardCar(CAR_TYPE::GARBAGE_TRUCK);
  env.Frame();
  EXPECT_EQ(env.ActiveScene(), "Choose_TrashCar");
}

TEST(foundation, ChoiceSceneWaitsForTheOverlayToCover) {
  FoundationEngine env;
  std::function<void()> pending;
  std::vector<game::ENumCollection::SceneTransitionType> types;
  // Returning true means the overlay has taken the action. It is kept here instead of being run,
  // so the test decides when the screen counts as covered.
  game::SceneTransitionSeam::Install([&](std::function<void()> action, auto type) {
    pending = std::move(action);
    types.push_back(type);
    return true;
  });
  GameManager& gm = *GameManager::Instance();
  gm.CarType = CAR_TYPE::CRANE;
  gm.LoadStoryboard();
  env.Frame();
  // A frame has passed and still no scene is active, which shows that the manager did not also
  // load it directly.
  EXPECT_EQ(env.ActiveScene(), "");
  ASSERT_TRUE(pending);
  EXPECT_EQ(types, std::vector{game::ENumCollection::SceneTransitionType::Fade});
  pending();
  env.Frame();
  EXPECT_EQ(env.ActiveScene(), "Choose_Crane");
}

TEST(foundation, LoadStoryboardSkipsNoCharacterAndUnknownVehicles) {
  FoundationEngine env;
  int requests = 0;
  // Counts the request and returns true in one step, so the manager takes each request as handled.
  game::SceneTransitionSeam::Install([&](const std::function<void()>&, auto) { return ++requests > 0; });
  GameManager& gm = *GameManager::Instance();
  gm.CharacterName = CHARACTER_ENUM::NONE;
  gm.LoadStoryboard();
  gm.LoadStoryboardCar(static_cast<CAR_TYPE>(12));
  gm.LoadStoryboardCar(static_cast<CAR_TYPE>(-1));
  EXPECT_EQ(requests, 0);
  // CharacterName is still NONE here, yet the request goes through: the character check belongs to
  // LoadStoryboard and not to the call that names the vehicle.
  gm.LoadStoryboardCar(CAR_TYPE::POLICE_CAR);
  EXPECT_EQ(requests, 1);
}
