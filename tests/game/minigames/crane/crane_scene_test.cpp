#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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
#include "game/minigames/construction_food_jeep/crane/character_crane.h"
#include "game/minigames/construction_food_jeep/crane/crane_car.h"
#include "game/minigames/construction_food_jeep/crane/manager_crane.h"
#include "game/presentation/scene_transition_manager.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CAR_TYPE;
using game::CHARACTER_ENUM;
using game::CraneCar;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesAllowed = 60 * 60;

engine::GameObject* FindByName(engine::Engine& engine, const std::string& name) {
  for (engine::GameObject* go : engine.world().AllObjects()) {
    if (go->name() == name && !go->pendingDestroy()) return go;
  }
  return nullptr;
}

void LoadCraneScene(engine::Engine& engine, CHARACTER_ENUM character, std::uint32_t seed = 1) {
  ASSERT_NE(game::CSceneTransitionManager::Instance(), nullptr);
  engine.StepFrames(90, kFrame);
  game::GameManager* manager = game::GameManager::Instance();
  manager->CarType = CAR_TYPE::CRANE;
  manager->RandomCharacter({character}, false);
  engine::Random::InitState(seed);
  engine.scenes().LoadScene(game::GlobalDefine::PIMBLECAR_MINIGAME_CRANE);
  engine.StepFrames(2, kFrame);
  ASSERT_EQ(engine.scenes().activeSceneName(), game::GlobalDefine::PIMBLECAR_MINIGAME_CRANE);
  ASSERT_NE(game::ManagerCrane::Instance(), nullptr);
}

/// What a play of the shipped scene showed, frame by frame.
struct PlayLog {
  std::vector<std::string> itemsInStopOrder;  ///< names of the items at stops 1, 3, 5
  std::vector<std::string> lifts;             ///< lift animation then the carrying loop, per lift
  float fastestForward = 0.0f;                ///< crane speed, units per second
  float fastestBack = 0.0f;
  int stopAnimations = 0;  ///< "Stop" starts of the driving crane
  bool finished = false;
};

/// Plays the scene as a child: a tap on the item under the halted crane.
PlayLog PlayCrane(engine::Engine& engine) {
  PlayLog log;
  for (const auto& item : game::ManagerCrane::Instance()->ItemsInStopOrder())
    log.itemsInStopOrder.push_back(item->name());
  engine::GameObject* crane = FindByName(engine, "CraneCar");
  auto* car = crane->GetComponent<CraneCar>();
  auto* lift = crane->GetComponent<engine::SkeletonAnimation>();
  auto* sub = FindByName(engine, "SubCrane")->GetComponent<engine::SkeletonAnimation>();
  float lastX = crane->transform()->position().x;
  std::string lastLift;
  std::string lastSub = sub->AnimationName();
  for (int frame = 0; frame < kFramesAllowed && !car->IsFinished(); ++frame) {
    engine.Step(kFrame);
    const float x = crane->transform()->position().x;
    const float speed = std::fabs(x - lastX) / kFrame;
    (x > lastX ? log.fastestForward : log.fastestBack) =
        std::max(x > lastX ? log.fastestForward : log.fastestBack, speed);
    if (sub->gameObject()->activeInHierarchy() && sub->AnimationName() != lastSub) {
      lastSub = sub->AnimationName();
      if (lastSub == "Stop") ++log.stopAnimations;
    }
    if (lift->enabled() && lift->AnimationName() != lastLift) {
      lastLift = lift->AnimationName();
      log.lifts.push_back(lastLift);
    }
    if (x == lastX && sub->gameObject()->activeInHierarchy()) {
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
  log.finished = car->IsFinished();
  return log;
}

TEST(minigames, CraneSceneTapsLiftTheThreeItemsAndHandOverToTheDecoration) {
  for (const CHARACTER_ENUM character :
       {CHARACTER_ENUM::NUVIK, CHARACTER_ENUM::OLKA, CHARACTER_ENUM::MIREL}) {
    const std::string name(engine::EnumName(character));
    SCOPED_TRACE(name);
    testing_support::TempFolder data;
    engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
    engine::LogCapture capture;
    ASSERT_NO_FATAL_FAILURE(LoadCraneScene(engine, character));
    const PlayLog log = PlayCrane(engine);
    ASSERT_TRUE(log.finished);

    ASSERT_EQ(log.itemsInStopOrder.size(), 3u);
    EXPECT_EQ(log.itemsInStopOrder[0], character == CHARACTER_ENUM::MIREL ? "pond" : "Boughs");
    // Each lift, then the loop it carries with: home after stops 1 and 3,
    // on to the finish after stop 5; the bell's choice is the other one.
    const auto lift = [](const std::string& item) {
      return item == "pond" ? "Drag_Mirel" : item == "Boughs" ? "Drag_Wood" : "Drag_Bell";
    };
    const auto carry = [](const std::string& item, bool last) {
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
    for (int i = 0; i < 600 && engine.scenes().lastRequest() != decor; ++i) engine.Step(kFrame);
    EXPECT_EQ(engine.scenes().lastRequest(), decor);
    for (const auto& record_ : capture.records()) {
      EXPECT_NE(record_.level, engine::LogLevel::Error) << record_.message;
    }
  }
}

TEST(minigames, CraneSceneOtherItemsTakeStopsThreeAndFiveInBothOrders) {
  std::vector<std::string> seen;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    testing_support::TempFolder data;
    engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
    ASSERT_NO_FATAL_FAILURE(LoadCraneScene(engine, CHARACTER_ENUM::TANSU, seed));
    const auto& items = game::ManagerCrane::Instance()->ItemsInStopOrder();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->name(), "Bell");
    seen.push_back(items[1]->name());
  }
  EXPECT_NE(std::find(seen.begin(), seen.end(), "pond"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "Boughs"), seen.end());
}

}  // namespace
