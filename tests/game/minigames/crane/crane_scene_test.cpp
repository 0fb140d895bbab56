/*
 * Plays the real crane scene from the game's content and checks what a player would see.
 * LoadCraneScene chooses a character, fixes the random seed and opens the scene; PlayCrane then
 * steps it frame by frame, taps the item under the waiting crane and gathers everything into a
 * PlayLog, which the main test compares with the expected course. The remaining tests look at
 * single parts: the order and layers of the items, Drek's exit, a bot's animation and when a tap
 * counts. Every test has its own engine and a temporary data folder, so no saved progress carries
 * over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/minigames/construction_food_jeep/crane/bots_crane.h"
#include "game/minigames/construction_food_jeep/crane/character_crane.h"
#include "game/minigames/construction_food_jeep/crane/crane_car.h"
#include "game/minigames/construction_food_jeep/crane/drek_and_boughs_crane.h"
#include "game/minigames/construction_food_jeep/crane/manager_crane.h"
#include "tests/game/minigames/minigame_scene_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CAR_TYPE;
using game::CHARACTER_ENUM;
using game::CraneCar;

constexpr float kFrame = 1.0f / 60.0f;
// 3600 frames, one minute of play; it keeps a stuck crane from hanging the test.
constexpr int kFramesAllowed = 60 * 60;

using minigame_scene_test::FindByName;

// The order matters: the seed is set after the choice and before the scene opens, because opening
// it draws the order of the items. A failed ASSERT only leaves this helper, so callers wrap it in
// ASSERT_NO_FATAL_FAILURE to stop as well.
void LoadCraneScene(engine::Engine& engine, CHARACTER_ENUM character, std::uint32_t seed = 1) {
  ASSERT_NO_FATAL_FAILURE(minigame_scene_test::ChooseForPlay(engine, CAR_TYPE::CRANE, character));
  engine::Random::InitState(seed);
  ASSERT_NO_FATAL_FAILURE(
      minigame_scene_test::OpenScene(engine, game::GlobalDefine::PIMBLECAR_MINIGAME_CRANE, 2));
  ASSERT_NE(game::ManagerCrane::Instance(), nullptr);
}

/// What a play of the shipped scene showed, frame by frame.
struct PlayLog {
  std::vector<std::string> itemsInStopOrder;  ///< names of the items at stops 1, 3, 5
  // Two entries per lift, so a size of 2 means one lift with its loop, and 3 means the second lift
  // has begun.
  std::vector<std::string> lifts;             ///< lift animation then the carrying loop, per lift
  float fastestForward = 0.0f;                ///< crane speed, units per second
  float fastestBack = 0.0f;
  int stopAnimations = 0;  ///< "Stop" starts of the driving crane
  int cameraFollows = 0;   ///< frames the camera followed the crane
  int cameraMisses = 0;    ///< camera moves outside the follow window or off the offset
  /// At each return home after a lift: the next item's figure shown, the
  /// carried item hidden.
  std::vector<std::pair<bool, bool>> homecomings;
  bool finished = false;
};

/// Plays the scene as a child: a tap on the item under the halted crane.
PlayLog PlayCrane(engine::Engine& engine) {
  PlayLog log;
  for (const auto& item : game::ManagerCrane::Instance()->ItemsInStopOrder())
    log.itemsInStopOrder.push_back(item->name());
  engine::GameObject* crane = FindByName(engine, "CraneCar");
  auto* car = crane->GetComponent<CraneCar>();
  // Two skeletons take turns: the one on CraneCar plays the lifts and carrying, the one on
  // SubCrane shows the crane driving and waiting.
  auto* lift = crane->GetComponent<engine::SkeletonAnimation>();
  auto* sub = FindByName(engine, "SubCrane")->GetComponent<engine::SkeletonAnimation>();
  float lastX = crane->transform()->position().x;
  engine::Transform* camera = FindByName(engine, "Main Camera")->transform();
  const auto stopX = [&](int i) {
    return FindByName(engine, "Stop_" + std::to_string(i))->transform()->position().x;
  };
  // Taken before the first step, relative to stop 1. A camera that keeps this distance starts
  // following at stop 1 without a jump.
  const float offset = camera->position().x - stopX(1);
  const auto figureOf = [&](const std::string& item) {
    return FindByName(engine, item == "pond" ? "Mirel" : item == "Boughs" ? "Drek" : "Tansu");
  };
  // From the pond only Mirel is lifted; the other items are carried whole.
  const auto carriedOf = [&](const std::string& item) {
    return FindByName(engine, item == "pond" ? "Mirel" : item);
  };
  std::string lastLift;
  // Starts with the current name so that the animation already playing is not taken for a new
  // start.
  std::string lastSub = sub->AnimationName();
  for (int frame = 0; frame < kFramesAllowed && !car->IsFinished(); ++frame) {
    const float cameraBefore = camera->position().x;
    engine.Step(kFrame);
    const float x = crane->transform()->position().x;
    // The finishing frame is left out, since the camera is then put back to its final place
    // instead of following.
    if (camera->position().x != cameraBefore && !car->IsFinished()) {
      ++log.cameraFollows;
      const float from = stopX(log.lifts.size() >= 3 ? 3 : 1);  // stop 3 once the second lift began
      // The camera is judged by lastX, the crane's x before this step, because it trails the crane
      // by one frame. Both ends of the window are excluded.
      const bool inWindow = lastX > from && lastX < stopX(5);
      if (!inWindow || camera->position().x != lastX + offset) ++log.cameraMisses;
    }
    // True only in the frame of arrival: the crane is exactly on stop 0, moved during this step,
    // and has lifted something before.
    if (x == stopX(0) && lastX != x && !log.lifts.empty()) {
      // After the first lift the list holds 2 entries, so served is 1: item 1 comes next and item
      // 0 was carried. After the second it is 4 / 2 = 2. The third lift leads to the finish and
      // not home, so the index stays within the three items.
      const std::size_t served = log.lifts.size() / 2;
      engine.Step(kFrame);  // home is handled in the frame after the arrival
      log.homecomings.emplace_back(figureOf(log.itemsInStopOrder[served])->activeSelf(),
                                   !carriedOf(log.itemsInStopOrder[served - 1])->activeInHierarchy());
    }
    // Distance per frame turned into units per second: 5 units in 1/60 s are 300. A standing frame
    // adds a speed of 0 to the backward side, which cannot raise the maximum.
    const float speed = std::fabs(x - lastX) / kFrame;
    (x > lastX ? log.fastestForward : log.fastestBack) =
        std::max(x > lastX ? log.fastestForward : log.fastestBack, speed);
    if (sub->gameObject()->activeInHierarchy() && sub->AnimationName() != lastSub) {
      lastSub = sub->AnimationName();
      // Counted on the change of name, so a stop held for many frames counts once.
      if (lastSub == "Stop") ++log.stopAnimations;
    }
    // The skeleton is read only while enabled; the name it holds when switched off is no lift.
    if (lift->enabled() && lift->AnimationName() != lastLift) {
      lastLift = lift->AnimationName();
      log.lifts.push_back(lastLift);
    }
    // Stood still during this step and the driving crane is shown, so no lift is running. The tap
    // is repeated each such frame until the lift hides SubCrane.
    if (x == lastX && sub->gameObject()->activeInHierarchy()) {
      // Mirel is listed in place of the pond, as she is what takes the tap there. Only an item
      // within one unit of the crane's x is tapped, so a visible item at another stop is left
      // alone.
      for (const char* name : {"Mirel", "Boughs", "Bell"}) {
        engine::GameObject* item = FindByName(engine, name);
        if (item != nullptr && item->activeInHierarchy() &&
            std::fabs(item->transform()->position().x - x) < 1) {
          engine::InputSystem::current()->TapWorld(item->transform()->position());
        }
      }
    }
    lastX = x;
  }
  // Stays false when the frame limit ran out; the caller has to check it before trusting the rest.
  log.finished = car->IsFinished();
  return log;
}

TEST(minigames, CraneSceneTapsLiftTheThreeItemsAndHandOverToTheDecoration) {
  for (const CHARACTER_ENUM character :
       {CHARACTER_ENUM::MIREL, CHARACTER_ENUM::TANSU, CHARACTER_ENUM::DREK}) {
    const std::string name(engine::EnumName(character));
    SCOPED_TRACE(name);
    // Declared before the engine, so the folder outlives the engine that uses it.
    testing_support::TempFolder data;
    engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
    // Set up before loading, so errors logged while the scene opens are caught too.
    engine::LogCapture capture;
    ASSERT_NO_FATAL_FAILURE(LoadCraneScene(engine, character));
    const PlayLog log = PlayCrane(engine);
    ASSERT_TRUE(log.finished);

    ASSERT_EQ(log.itemsInStopOrder.size(), 3u);
    // The item of the chosen character always takes stop 1; the other two follow in random order.
    const char* first = character == CHARACTER_ENUM::MIREL   ? "pond"
                        : character == CHARACTER_ENUM::TANSU ? "Bell"
                                                             : "Boughs";
    EXPECT_EQ(log.itemsInStopOrder[0], first);
    // Each lift, then the loop it carries with: home after stops 1 and 3,
    // on to the finish after stop 5; the bell's choice is the other one.
    const auto lift = [](const std::string& item) {
      return item == "pond" ? "Drag_Mirel" : item == "Boughs" ? "Drag_Wood" : "Drag_Bell";
    };
    const auto carry = [](const std::string& item, bool last) {
      // The comparison flips the choice for the last item. Boughs carried home use Move_Back_Drag
      // and the bell Move_Front_Drag; on the way from stop 5 to the finish it is the other way
      // round.
      return (item == "Bell") != last ? "Move_Front_Drag" : "Move_Back_Drag";
    };
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < 3; ++i) {
      expected.emplace_back(lift(log.itemsInStopOrder[i]));
      expected.emplace_back(carry(log.itemsInStopOrder[i], i == 2));
    }
    EXPECT_EQ(log.lifts, expected);
    EXPECT_NEAR(log.fastestForward, CraneCar::kSpeedFast, 1.0f);
    EXPECT_NEAR(log.fastestBack, CraneCar::kSpeed, 1.0f);
    EXPECT_EQ(log.stopAnimations, 3);  // once per unserved stop
    EXPECT_GT(log.cameraFollows, 0);
    EXPECT_EQ(log.cameraMisses, 0);
    // Two entries, for the returns after stops 1 and 3; each must show the next figure and have
    // the carried item hidden.
    EXPECT_EQ(log.homecomings, (std::vector<std::pair<bool, bool>>{{true, true}, {true, true}}));

    game::GameManager* manager = game::GameManager::Instance();
    const game::GameData* record = manager->GetData("CRANE");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsPlayedCharacter(character));
    const engine::Vector3 camera = FindByName(engine, "Main Camera")->transform()->position();
    EXPECT_EQ(camera, (engine::Vector3{0.0f, 0.0f, -10.0f}));
    engine::GameObject* storyboard = FindByName(engine, "STB_Final_" + name);
    ASSERT_NE(storyboard, nullptr);
    EXPECT_TRUE(storyboard->activeInHierarchy());
    EXPECT_TRUE(game::GameManager::IsWatched_STB("STB_Final_CRANE_" + name));

    const std::string_view decor = game::GlobalDefine::PIMBLECAR_SCENE_DECOR;
    // Waits up to ten seconds for the storyboard to end and stops at the request, without stepping
    // into the next scene's play.
    for (int i = 0; i < 600 && engine.scenes().lastRequest() != decor; ++i) engine.Step(kFrame);
    EXPECT_EQ(engine.scenes().lastRequest(), decor);
    // Only errors fail the test; warnings may occur.
    for (const auto& record_ : capture.records()) {
      EXPECT_NE(record_.level, engine::LogLevel::Error) << record_.message;
    }
  }
}

TEST(minigames, CraneSceneOtherItemsTakeStopsThreeAndFiveInBothOrders) {
  std::vector<std::string> seen;
  // With TANSU the bell is fixed at stop 1, so only the pond and the boughs can swap. Eight fixed
  // seeds have to show both orders, which the two checks after the loop confirm.
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    testing_support::TempFolder data;
    engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
    ASSERT_NO_FATAL_FAILURE(LoadCraneScene(engine, CHARACTER_ENUM::TANSU, seed));
    const auto& items = game::ManagerCrane::Instance()->ItemsInStopOrder();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->name(), "Bell");
    seen.push_back(items[1]->name());
    // Figures of the second item and the bell's are drawn on "Shadow0",
    // the others on "Shadow"; MIREL in her pond keeps her layer.
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::string item = items[i]->name();
      const char* figure = item == "pond" ? "Mirel" : item == "Boughs" ? "Drek" : "Tansu";
      // The pond is tested first and wins over the position. With Bell, Boughs, pond, Drek is
      // second and gets Shadow0; with Bell, pond, Boughs he is third and gets Shadow.
      const std::string expected = item == "pond" ? "Item" : i == 1 || item == "Bell" ? "Shadow0" : "Shadow";
      EXPECT_EQ(
          FindByName(engine, figure)->GetComponent<engine::SkeletonAnimation>()->renderer().sortingLayerName,
          expected)
          << figure;
    }
  }
  EXPECT_NE(std::find(seen.begin(), seen.end(), "pond"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "Boughs"), seen.end());
}

TEST(minigames, CraneDrekRisesDancesTurnsAndRunsOffAfterTheWood) {
  testing_support::TempFolder data;
  engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
  ASSERT_NO_FATAL_FAILURE(LoadCraneScene(engine, CHARACTER_ENUM::NUVIK));  // the wood at stop 1
  engine::GameObject* drek = FindByName(engine, "Drek");
  auto* skeleton = drek->GetComponent<engine::SkeletonAnimation>();
  // Started directly, so the exit is tested without playing the crane up to the wood.
  drek->GetComponent<game::DrekAndBoughs_Crane>()->ChangeAnimCharacter("Drek_QuayMongMong_Up", false, 0.3f);
  auto* steps = FindByName(engine, "Steps")->GetComponent<engine::AudioSource>();
  std::vector<std::string> chain;
  float walked = 0.0f;
  int walkFrames = 0;
  int mutedAfter = -1;  // frames from the walk's start until the animation sounds mute
  // Ends when Drek is switched off, or after 20 seconds at the latest.
  for (int i = 0; i < 20 * 60 && drek->activeSelf(); ++i) {
    const engine::Vector3 before = drek->transform()->position();
    engine.Step(kFrame);
    // Only changes are noted, so a looping animation makes one entry. The first entry is what
    // still shows after one step; the requested animation follows it.
    if (chain.empty() || chain.back() != skeleton->AnimationName())
      chain.push_back(skeleton->AnimationName());
    const float step = engine::Vector3::Distance(before, drek->transform()->position());
    if (step > 0.0f) {
      walked += step;
      ++walkFrames;
    }
    // Counts only frames in which Drek moved, and keeps the first moment the steps are mute. If
    // that never happens, the value stays -1 and fails the check below.
    if (walkFrames > 0 && mutedAfter < 0 && steps->mute()) mutedAfter = walkFrames;
  }
  EXPECT_EQ(chain, (std::vector<std::string>{"Drek_QuayMongMong", "Drek_QuayMongMong_Up", "Drek_Fun",
                                             "Drek_Xoay", "Drek_Run"}));
  // Also guards the division by walkFrames at the end.
  ASSERT_GT(walkFrames, 0);
  EXPECT_FALSE(drek->activeSelf());  // gone at the walk-off point
  // Two seconds are 120 frames; the tolerance of 2.5 frames accepts 118 to 122.
  EXPECT_NEAR(static_cast<float>(mutedAfter) * kFrame, 2.0f, 2.5f * kFrame);
  // Over the whole walk: distance / time at 200 units a second.
  EXPECT_NEAR(walked / (static_cast<float>(walkFrames) * kFrame), game::DrekAndBoughs_Crane::kWalkSpeed,
              5.0f);
}

TEST(minigames, CraneBotGoesBackToItsFirstAnimation) {
  testing_support::TempFolder data;
  engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
  ASSERT_NO_FATAL_FAILURE(LoadCraneScene(engine, CHARACTER_ENUM::OLKA));
  engine::GameObject* bot = FindByName(engine, "Bot");
  auto* skeleton = bot->GetComponent<engine::SkeletonAnimation>();
  bot->GetComponent<game::Bots_Crane>()->ChangeAnimBotsName("Bot_Spin", false);
  engine.Step(kFrame);
  EXPECT_EQ(skeleton->AnimationName(), "Bot_Spin");
  // The spin does not loop, so within a second it must have ended and given way to the idle
  // animation by itself.
  engine.StepFrames(60, kFrame);
  EXPECT_EQ(skeleton->AnimationName(), "Bot_Idle");
}

TEST(minigames, CraneItemTakesATapOnlyWhileTheCraneWaitsAtItsStop) {
  testing_support::TempFolder data;
  engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
  ASSERT_NO_FATAL_FAILURE(LoadCraneScene(engine, CHARACTER_ENUM::OLKA));  // the wood at stop 1
  engine::GameObject* crane = FindByName(engine, "CraneCar");
  engine::GameObject* sub = FindByName(engine, "SubCrane");
  engine::GameObject* wood = FindByName(engine, "Boughs");
  const auto& items = game::ManagerCrane::Instance()->ItemsInStopOrder();
  // The stop-3 item is random; if it is the pond, the tap has to go to Mirel, its tappable child.
  engine::GameObject* later = items[1]->name() == "pond" ? FindByName(engine, "Mirel") : items[1].get();
  later->SetActive(true);  // shown, to be sure a hidden item is not what refuses the tap
  const auto tap = [&](engine::GameObject* item) {
    engine::InputSystem::current()->TapWorld(item->transform()->position());
    // Two frames let the tap be delivered and acted on before anything is checked.
    engine.StepFrames(2, kFrame);
  };
  // Driving: nothing.
  engine.StepFrames(10, kFrame);
  ASSERT_TRUE(CraneCar::ST_Run.get());
  tap(wood);
  // SubCrane still shown means that no lift has begun; a lift hides it.
  EXPECT_TRUE(sub->activeSelf());
  // Waiting at stop 1: the stop-3 item refuses, the wood lifts once.
  for (int i = 0; i < 600 && CraneCar::ST_TestSTop.get(); ++i) engine.Step(kFrame);
  ASSERT_FALSE(CraneCar::ST_TestSTop.get());
  EXPECT_EQ(crane->transform()->position().x, wood->transform()->position().x);
  tap(later);
  EXPECT_TRUE(sub->activeSelf());
  tap(wood);
  EXPECT_FALSE(sub->activeSelf());
  EXPECT_EQ(crane->GetComponent<CraneCar>()->HoldingObject(), wood);
  // The lifted item no longer takes taps, so a second tap cannot start the lift again.
  EXPECT_FALSE(wood->GetComponent<game::Character_Crane>()->IsClickable());
}

}  // namespace
