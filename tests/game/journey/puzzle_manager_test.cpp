/*
 * Checks the sound, timing and scene choice behind the puzzle by calling PuzzleManager directly,
 * without dragging pieces. BuildManager prepares a project, with or without sound clips, and
 * returns the singleton made by the build. The combo level picks the clip for a right drop; on a
 * finishing drop a timed chain follows, with callbacks for the show and for the end of the voice.
 * Further tests cover the minigame scene for each vehicle, the template built for the current one,
 * and the robot's entrance, whose steps are told apart by sampling just before and just after each
 * change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/track_entry.h"
#include "game/foundation/game_manager.h"
#include "game/journey/bot_congratulate.h"
#include "tests/game/journey/puzzle_test_support.h"

namespace {

using game::CAR_TYPE;
using game::PuzzleManager;
using journey_test::Seconds;
using puzzle_test::json;

// Files must be in place before Build starts the manager. The extra entries are handed on to the
// manager's description, for instance to set its template fields.
PuzzleManager* BuildManager(testing_support::TestEngine& t, bool clips, json extra = json::object()) {
  puzzle_test::WritePuzzleProject(t);
  if (clips) puzzle_test::WriteClips(t);
  puzzle_test::Build(t, {puzzle_test::Manager(clips, std::move(extra))});
  return PuzzleManager::Instance();
}

const engine::AudioClip* Playing(PuzzleManager& m) { return m.p_audioSource->clip().get(); }

TEST(journey, PuzzleComboRisesWrapsAfterTenAndRestartsAfterAWrongDrop) {
  testing_support::TestEngine t;
  PuzzleManager* m = BuildManager(t, true);
  for (int drop = 1; drop <= 11; ++drop) {
    m->PlaySoundEfxRight(false, false);
    // There are ten combo clips, so the eleventh right drop in a row starts over at level 1.
    const int level = drop == 11 ? 1 : drop;
    EXPECT_EQ(m->m_levelSoundPuzzle, level);
    EXPECT_EQ(Playing(*m), m->ComboClip(level).get()) << "drop " << drop;
  }
  // Raises the level to 2 first, so that the reset to 0 by the wrong drop is visible.
  m->PlaySoundEfxRight(false, false);
  m->PlaySoundEfxWrong();
  EXPECT_EQ(m->m_levelSoundPuzzle, 0);
  EXPECT_TRUE(Playing(*m) == m->p_soundsWrong[0].get() || Playing(*m) == m->p_soundsWrong[1].get());
  m->PlaySoundEfxRight(false, false);
  EXPECT_EQ(Playing(*m), m->p_Combo_1.get());
  // Kept level 0 plays nothing at all.
  m->PlaySoundEfxWrong();
  // The wrong-drop clip is still on the source; clearing it makes the null check below meaningful.
  m->p_audioSource->set_clip(nullptr);
  m->PlaySoundEfxRight(true, true);
  EXPECT_EQ(Playing(*m), nullptr);
}

// The level starts at 2, so the finishing drop plays clip 3. Times count from that drop: the show
// is absent at combo - 0.04 s and has run once by combo + 0.02 s.
TEST(journey, PuzzleFinishChainPlaysComboThenGoodJobWithTheShowThenTheName) {
  testing_support::TestEngine t;
  PuzzleManager* m = BuildManager(t, true);
  int shows = 0;
  int finished = 0;
  m->OnBeginPlayVoice = [&shows] { ++shows; };
  m->OnPlaySoundFinish = [&finished] { ++finished; };
  m->m_levelSoundPuzzle = 2;
  m->PlaySoundEfxRight(true, false);
  EXPECT_EQ(Playing(*m), m->p_Combo_3.get());

  const float combo = puzzle_test::ComboSeconds(3);
  Seconds(t, combo - 0.04f);
  EXPECT_EQ(shows, 0);
  Seconds(t, 0.06f);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(Playing(*m), m->p_Good_Job_B.get());

  const float voiceAt = (combo + 0.8f) * PuzzleManager::kVoiceDelayFactor;
  // With combo + 0.02 s already passed, this stops at voiceAt - 0.04 s, where the good-job clip
  // must still be set. The next 0.06 s crosses the moment at which the vehicle's name takes over.
  Seconds(t, voiceAt - combo - 0.06f);
  EXPECT_EQ(Playing(*m), m->p_Good_Job_B.get());
  Seconds(t, 0.06f);
  EXPECT_EQ(Playing(*m), m->p_voicePoliceCar.get());
  EXPECT_EQ(finished, 0);
  // The finish callback waits for the name to end rather than firing when it starts.
  Seconds(t, 0.52f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(shows, 1);
}

// Without clips there is no length to wait for, so the show must come within two frames. The wrong
// drop in between must not cancel the chain, or the puzzle could never finish.
TEST(journey, PuzzleMissingClipsPlayNothingAndTheChainGoesOn) {
  testing_support::TestEngine t;
  PuzzleManager* m = BuildManager(t, false);
  int shows = 0;
  m->OnBeginPlayVoice = [&shows] { ++shows; };
  m->PlaySoundEfxRight(true, false);
  m->PlaySoundEfxWrong();
  t.Frames(2, journey_test::kStep);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(Playing(*m), nullptr);
}

TEST(journey, PuzzleMinigameSceneTable) {
  const std::vector<std::pair<CAR_TYPE, std::string>> table = {
      {CAR_TYPE::POLICE_CAR, "PimbleCar_MG_Police"},
      {CAR_TYPE::FOOD_TRUCK, "PimbleCar_MG_FoodTruck"},
      {CAR_TYPE::SCHOOL_BUS, "PimbleCar_MG_School_Bus"},
      {CAR_TYPE::FIRE_TRUCK, "PimbleCar_MG_FireTruck"},
      {CAR_TYPE::JEEP, "PimbleCar_MG_Jeep"},
      {CAR_TYPE::STEAMROLLER, "PimbleCar_MG_Steamroller"},
      {CAR_TYPE::GARBAGE_TRUCK, "PimbleCar_MG_GarbageTruck"},
      {CAR_TYPE::AMBULANCE, "PimbleCar_MG_Ambulance"},
      {CAR_TYPE::EXCAVATOR, "PimbleCar_MG_Excavator"},
      {CAR_TYPE::AGITATOR_TRUCK, "PimbleCar_MG_Agitator"},
      {CAR_TYPE::TANK, "PimbleCar_MG_Tank"},
      {CAR_TYPE::CRANE, "PimbleCar_MG_Crane"},
  };
  for (const auto& [car, scene] : table) {
    SCOPED_TRACE(scene);
    testing_support::TestEngine t;
    PuzzleManager* m = BuildManager(t, false);
    // Set on the manager itself, since Loadminigame goes by this field.
    m->p_carType = car;
    m->Loadminigame();
    // The load is only requested by the call; stepping frames lets it take place.
    t.Frames(2, journey_test::kStep);
    EXPECT_EQ(t.engine().scenes().activeSceneName(), scene);
  }
  testing_support::TestEngine t;
  PuzzleManager* m = BuildManager(t, false);
  // Neither 12 nor -1 has a minigame scene. The request must be dropped, and checking for a
  // pending load catches it before any frame has run.
  m->p_carType = static_cast<CAR_TYPE>(12);
  m->Loadminigame();
  m->LoadSceneSTBFinal();
  EXPECT_FALSE(t.engine().scenes().loadPending());
  EXPECT_TRUE(PuzzleManager::MinigameScene(static_cast<CAR_TYPE>(-1)).empty());
}

TEST(journey, PuzzleManagerBuildsTheCurrentVehiclesTemplate) {
  testing_support::TestEngine t;
  puzzle_test::WritePuzzleProject(t);
  journey_test::WriteFile(t.content() / "resources" / "Puzzle" / "Tank.json",
                          R"({"name": "TankPuzzle", "transform": {"position": [5, 6, 0]}})");
  game::GameManager::Instance()->CarType = CAR_TYPE::TANK;
  // Two template fields are filled, so the result shows that the choice follows the current
  // vehicle, TANK, and not the first entry found.
  puzzle_test::Build(t, {puzzle_test::Manager(false, {{"p_TemplateTank", "Puzzle/Tank"},
                                                      {"p_TemplatePoliceCar", "Puzzle/Missing"}})});
  engine::GameObject* puzzle = puzzle_test::Find("TankPuzzle");
  ASSERT_NE(puzzle, nullptr);
  EXPECT_EQ(puzzle->transform()->parent(), puzzle_test::Find("PuzzleManager")->transform());
  EXPECT_FLOAT_EQ(puzzle->transform()->position().x, 5.0f);
  EXPECT_EQ(PuzzleManager::Instance()->p_carType, CAR_TYPE::TANK);

  // A second manager of the scene removes itself.
  journey_test::Build(json::array({puzzle_test::Manager(false)}));
  // The second manager is gone only after a frame has run, so the count has to wait for it.
  t.Frame(journey_test::kStep);
  int managers = 0;
  // The comparison adds 1 for each object with that name and 0 for the others.
  for (engine::GameObject* go : t.engine().world().AllObjects()) managers += go->name() == "PuzzleManager";
  EXPECT_EQ(managers, 1);
}

const char* kBotSkeleton = R"({
  "bones": [{"name": "root"}],
  "animations": {"Enter": {"duration": 0.4}, "Dance": {"duration": 1}}
})";

// The robot jumps to its hidden place at x -300, slides to x 100, plays Enter and then switches to
// Dance together with the firework. No animation runs at 0.46 s, and Enter is on by 0.52 s. Enter
// lasts 0.4 s, so by 1.08 s it has ended and the last stage must be reached.
TEST(journey, PuzzleBotSlidesInThenEntersThenFireworks) {
  testing_support::TestEngine t;
  puzzle_test::WritePuzzleProject(t);
  journey_test::WriteFile(t.content() / "skeletons" / "Bot.json", kBotSkeleton);
  puzzle_test::Build(t, {{{"name", "Bot"},
                          {"id", "bot"},
                          {"components",
                           {{{"type", "SkeletonAnimation"},
                             {"fields", {{"skeletonDataAsset", puzzle_test::Asset("skeletons/Bot.json")}}}},
                            {{"type", "BotCongratulate"},
                             {"fields",
                              {{"nameAnimStart", "Enter"},
                               {"nameAnimEnd", "Dance"},
                               {"initPosition", {100, 0, 0}},
                               {"hidePosition", {-300, 0, 0}},
                               {"p_Effect", puzzle_test::Ref("firework")}}}}}},
                          {"children", {{{"name", "Firework"}, {"id", "firework"}, {"active", false}}}}}});
  auto* bot = puzzle_test::Find("Bot")->GetComponent<game::BotCongratulate>();
  auto current = [bot] {
    // Track 0 has no entry until the first animation starts; that case is reported as an empty
    // name.
    auto entry = bot->m_SkeAnim->state()->GetCurrent(0);
    return entry ? entry->animationName() : std::string();
  };
  bot->ShowEffect();
  EXPECT_FLOAT_EQ(bot->transform()->localPosition().x, -300.0f);
  Seconds(t, 0.46f);
  EXPECT_EQ(current(), "");
  Seconds(t, 0.06f);
  EXPECT_FLOAT_EQ(bot->transform()->localPosition().x, 100.0f);
  EXPECT_EQ(current(), "Enter");
  EXPECT_FALSE(puzzle_test::Find("Firework")->activeSelf());
  Seconds(t, 0.56f);
  EXPECT_TRUE(puzzle_test::Find("Firework")->activeSelf());
  EXPECT_EQ(current(), "Dance");
}

}  // namespace
