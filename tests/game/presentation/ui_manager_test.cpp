/*
 * Checks how the HUD answers to shows, hides, taps and scene loads, with the real manager, screen
 * and button classes running in a test engine. A test starts the engine, makes the manager if it
 * wants one, then either builds a small HUD in code or lets the manager load the shipped template.
 * A frame is then stepped before the registry, the looks or the button cache are read, because the
 * HUD registers itself and sets its looks by then. Scene changes requested by a tap are likewise
 * read one frame later.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/utilities.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/ui_button.h"
#include "game/presentation/ui_manager.h"
#include "game/presentation/ui_screen_main.h"
#include "tests/game/presentation/hud_test_support.h"

namespace {

using game::BUTTON_FUNTION;
using game::CAR_TYPE;
using game::GAME_MODE;
using game::GROUP_TYPE;
using game::UIButton;
using game::UIManager;
using game::UIScreenMain;

/// A HUD built in code: one button per listed kind, HOME with its two looks.
struct Hud {
  UIScreenMain* screen = nullptr;
  // Plain pointers into the live scene: they keep nothing alive, so a test must not follow them
  // after the objects are destroyed.
  std::vector<UIButton*> buttons;

  // Returns the first button of that kind, or null if MakeHud was not given it. The tests use the
  // result unchecked, so ask only for kinds that were passed in.
  UIButton* Button(BUTTON_FUNTION kind) const {
    for (UIButton* b : buttons) {
      if (b->p_buttonName == kind) return b;
    }
    return nullptr;
  }
};

// Sets every field before a frame is stepped, so the components find their kind, group and screen
// in place when the engine first runs them.
Hud MakeHud(const std::vector<std::pair<BUTTON_FUNTION, GROUP_TYPE>>& kinds) {
  Hud hud;
  auto* root = engine::GameObject::Create("HUD");
  hud.screen = root->AddComponent<UIScreenMain>();
  for (auto [kind, group] : kinds) {
    auto* go = engine::GameObject::Create(std::string(engine::EnumName(kind)), root->transform());
    auto* button = go->AddComponent<UIButton>();
    button->p_buttonName = kind;
    button->p_group = group;
    button->p_screenMain = hud.screen;
    // The order matters: "Main" becomes child 0 and "Sub" child 1, and Look() finds them by index
    // alone.
    if (kind == BUTTON_FUNTION::HOME) {
      engine::GameObject::Create("Main", go->transform());
      engine::GameObject::Create("Sub", go->transform());
    }
    // The screen works from its own list of buttons; the second list only lets the tests look them
    // up.
    hud.screen->p_groupButtons.emplace_back(button);
    hud.buttons.push_back(button);
  }
  return hud;
}

UIManager* MakeManager() { return engine::GameObject::Create("UIManager")->AddComponent<UIManager>(); }

bool Active(const engine::GameObject* go) { return go->activeSelf(); }
// Index 0 is the normal look and 1 the armed look, shown between the first tap on HOME and the end
// of its time window.
engine::GameObject* Look(UIButton* home, std::size_t i) {
  return home->transform()->GetChild(i)->gameObject();
}

// Reads the whole file as text. The stream is not checked, so a missing file yields an empty
// string and shows up later as a HUD that fails to load.
std::string RealTemplate() {
  std::ifstream in(std::string(PIMBLE_CONTENT_DIR) + "/resources/UI/Screen/UIScreenMain.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The shipped HUD template and its images, copied into the test content.
void UseShippedHud(const testing_support::TestEngine& t) {
  const std::filesystem::path shipped(PIMBLE_CONTENT_DIR);
  // The recursive copy creates "ui" itself but not the folder above it, so "images" has to exist
  // first.
  std::filesystem::create_directories(t.content() / "images");
  std::filesystem::copy(shipped / "images" / "ui", t.content() / "images" / "ui",
                        std::filesystem::copy_options::recursive);
  hud_test::WriteResource(t, "UI/Screen/UIScreenMain.json", RealTemplate());
}

// Counts live screens, so a template loaded a second time shows up as 2.
int CountScreens() {
  int count = 0;
  for (engine::GameObject* go : game::Utilities::FindAllObjectsInScenes()) {
    if (go->GetComponent<UIScreenMain>() != nullptr) ++count;
  }
  return count;
}

}  // namespace

TEST(presentation, HomeTapsTwoSecondsApartEndTheGameAndLoadTheIntro) {
  testing_support::TestEngine t;
  hud_test::UseGameScenes(t);
  MakeManager();
  Hud hud = MakeHud({{BUTTON_FUNTION::HOME, GROUP_TYPE::LEFT}});
  UIButton* home = hud.Button(BUTTON_FUNTION::HOME);
  // The game state is made on request; without this call the later check that it is gone would
  // pass for no reason.
  game::GameManager::Instance();
  t.Frame();
  ASSERT_TRUE(Active(Look(home, 0)));
  ASSERT_FALSE(Active(Look(home, 1)));

  home->OnClick();
  EXPECT_TRUE(home->IsReturnHome());
  EXPECT_FALSE(Active(Look(home, 0)));
  EXPECT_TRUE(Active(Look(home, 1)));
  // 120 frames make 2 s at 60 frames a second, inside the 2.5 s window, so the next tap is the
  // confirming one.
  t.Frames(120);  // 2 s
  home->OnClick();

  // The game state ends within the tap itself, while the scene change needs the next frame.
  EXPECT_FALSE(game::GameManager::HasInstance());
  t.Frame();
  EXPECT_EQ(hud_test::ActiveScene(), "PimbleCar_Intro");
}

TEST(presentation, HomeTapsThreeSecondsApartOnlyArmTheButtonTwice) {
  testing_support::TestEngine t;
  hud_test::UseGameScenes(t);
  MakeManager();
  Hud hud = MakeHud({{BUTTON_FUNTION::HOME, GROUP_TYPE::LEFT}});
  UIButton* home = hud.Button(BUTTON_FUNTION::HOME);
  game::GameManager::Instance();
  t.Frame();

  home->OnClick();
  t.Frames(155);  // past the 2.5 s window: disarmed, normal look back
  EXPECT_FALSE(home->IsReturnHome());
  EXPECT_TRUE(Active(Look(home, 0)));
  EXPECT_FALSE(Active(Look(home, 1)));
  // 155 + 25 = 180 frames, or 3 s. The button was disarmed at about 150, so this tap counts as a
  // first one again and ends nothing.
  t.Frames(25);  // 3 s after the first tap
  home->OnClick();

  EXPECT_TRUE(home->IsReturnHome());
  EXPECT_TRUE(game::GameManager::HasInstance());
  t.Frame();
  EXPECT_NE(hud_test::ActiveScene(), "PimbleCar_Intro");
}

TEST(presentation, HomeEndsTheGameStateOfTheTapNotTheOneSeenAtTheFirstFrame) {
  testing_support::TestEngine t;
  hud_test::UseGameScenes(t);
  MakeManager();
  Hud hud = MakeHud({{BUTTON_FUNTION::HOME, GROUP_TYPE::LEFT}});
  UIButton* home = hud.Button(BUTTON_FUNTION::HOME);
  game::GameManager::Instance();
  t.Frame();
  // The state of the first frame ends and a new one takes over.
  game::GameManager::Instance()->FreeMemory();
  t.Frame();
  // Instance() makes a new state here, after the frame in which the freed one went. A button that
  // had kept the state from its first frame would miss this one.
  game::GameManager::Instance()->CarType = CAR_TYPE::TANK;

  home->OnClick();
  // Both taps fall in one frame, so no time passes and the second one confirms.
  home->OnClick();
  EXPECT_FALSE(game::GameManager::HasInstance());

  // With no game state at the tap none is made just to be ended.
  home->OnClick();
  home->OnClick();
  EXPECT_FALSE(game::GameManager::HasInstance());
}

TEST(presentation, HudKeptAcrossLoadsTapsHomeSilentlyOnceItsSoundPlayerIsGone) {
  testing_support::TestEngine t;
  hud_test::UseGameScenes(t);
  UIManager* manager = MakeManager();
  manager->gameObject()->DontDestroyOnLoad();
  Hud hud = MakeHud({{BUTTON_FUNTION::HOME, GROUP_TYPE::LEFT}});
  // Only the manager's object is marked to outlive a load; as its child the HUD survives too,
  // while the sound player goes with the old scene.
  hud.screen->transform()->SetParent(manager->transform());
  t.Frame();
  ASSERT_TRUE(game::AudioManager::HasInstance());
  engine::LoadScene("A");
  t.Frame();
  ASSERT_FALSE(game::AudioManager::HasInstance());

  hud.Button(BUTTON_FUNTION::HOME)->OnClick();
  // The tap must arm the button without bringing a sound player back into being.
  EXPECT_FALSE(game::AudioManager::HasInstance());
  EXPECT_TRUE(hud.Button(BUTTON_FUNTION::HOME)->IsReturnHome());
}

TEST(presentation, ShowingAButtonHidesTheOtherKindsOfItsGroupOnly) {
  testing_support::TestEngine t;
  MakeManager();
  Hud hud = MakeHud({{BUTTON_FUNTION::HOME, GROUP_TYPE::LEFT},
                     {BUTTON_FUNTION::NEXT, GROUP_TYPE::RIGHT},
                     {BUTTON_FUNTION::RETRY, GROUP_TYPE::RIGHT}});
  t.Frame();
  int clicks = 0;
  // RETRY is shown first so that showing NEXT, in the same group RIGHT, has something to hide.
  // HOME is in LEFT and must stay.
  hud.screen->ShowButton(BUTTON_FUNTION::RETRY, [] {});
  UIManager::Instance()->ShowButtons(BUTTON_FUNTION::NEXT, [&clicks] { ++clicks; });

  EXPECT_TRUE(Active(hud.Button(BUTTON_FUNTION::NEXT)->gameObject()));
  EXPECT_FALSE(Active(hud.Button(BUTTON_FUNTION::RETRY)->gameObject()));
  EXPECT_TRUE(Active(hud.Button(BUTTON_FUNTION::HOME)->gameObject()));
  hud.Button(BUTTON_FUNTION::NEXT)->OnClick();
  EXPECT_EQ(clicks, 1);

  UIManager::Instance()->HideButton(GROUP_TYPE::RIGHT);
  EXPECT_FALSE(Active(hud.Button(BUTTON_FUNTION::NEXT)->gameObject()));
  // A vector of kinds picks the overload that hides by kind; the call above hid a whole group.
  UIManager::Instance()->HideButton(std::vector{BUTTON_FUNTION::HOME});
  EXPECT_FALSE(Active(hud.Button(BUTTON_FUNTION::HOME)->gameObject()));
}

TEST(presentation, BackFadesToTheMenuWhateverActionWasHandedIn) {
  testing_support::TestEngine t;
  hud_test::UseGameScenes(t);
  MakeManager();
  Hud hud = MakeHud({{BUTTON_FUNTION::BACK, GROUP_TYPE::LEFT}});
  t.Frame();
  bool albumAction = false;
  // The flag would turn true if BACK ran the action it was given instead of its fixed way to the
  // menu.
  UIManager::Instance()->ShowButtons(BUTTON_FUNTION::BACK, [&albumAction] { albumAction = true; });

  hud.Button(BUTTON_FUNTION::BACK)->OnClick();
  t.Frame();
  EXPECT_EQ(hud_test::ActiveScene(), "PimbleCar_Menu");
  EXPECT_FALSE(albumAction);
}

TEST(presentation, HudTemplateLoadsOnceOnFirstRequest) {
  testing_support::TestEngine t;
  UseShippedHud(t);
  engine::LogCapture log;
  UIManager* manager = MakeManager();
  manager->p_screenRoot = engine::GameObject::Create("Screens")->transform();
  t.Frame();
  int next = 0;
  // No screen exists yet, so this request loads the template and must still hand its action to the
  // new NEXT button.
  manager->ShowButtons(BUTTON_FUNTION::NEXT, [&next] { ++next; });
  ASSERT_EQ(CountScreens(), 1);
  engine::GameObject* hud = manager->GetUI("MAIN");
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->transform()->parent(), manager->p_screenRoot.get());
  t.Frame();
  manager->ShowButtons(BUTTON_FUNTION::BACK, [] {});
  t.Frame();

  EXPECT_EQ(CountScreens(), 1);
  EXPECT_EQ(manager->GetUI("MAIN"), hud);
  auto* screen = hud->GetComponent<UIScreenMain>();
  // The cache is keyed by the name of the button kind, as in "NEXT".
  ASSERT_EQ(screen->Cache.count("NEXT"), 1u);
  ASSERT_EQ(screen->Cache.count("BACK"), 1u);
  EXPECT_TRUE(screen->Cache["NEXT"]->gameObject()->activeSelf());
  EXPECT_TRUE(screen->Cache["BACK"]->gameObject()->activeSelf());
  // The action given with the loading request still runs, even after a later request for BACK.
  screen->Cache["NEXT"]->OnClick();
  EXPECT_EQ(next, 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// The test content gets no template here, so show, hide and lookup must all cope with a screen
// that cannot be loaded.
TEST(presentation, MissingHudTemplateShowsNothingAndSaysNothing) {
  testing_support::TestEngine t;
  engine::LogCapture log;
  UIManager* manager = MakeManager();
  t.Frame();
  manager->ShowButtons(BUTTON_FUNTION::NEXT, [] {});
  manager->HideButton(GROUP_TYPE::LEFT);
  EXPECT_EQ(manager->GetUI("MAIN"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(presentation, RegistryEntriesOfDestroyedObjectsCountAsMissing) {
  testing_support::TestEngine t;
  UseShippedHud(t);
  UIManager* manager = MakeManager();
  Hud stale = MakeHud({{BUTTON_FUNTION::NEXT, GROUP_TYPE::RIGHT}});
  t.Frame();
  // By the first frame the HUD built in code has registered itself as "MAIN", with no call from
  // the test.
  ASSERT_EQ(manager->GetUI("MAIN"), stale.screen->gameObject());

  // Going this frame already counts, and so does gone.
  engine::Destroy(stale.screen->gameObject());
  EXPECT_EQ(manager->GetUI("MAIN"), nullptr);
  t.Frame();
  EXPECT_EQ(manager->GetUI("MAIN"), nullptr);
  // Hiding with only a dead entry left must neither touch the destroyed buttons nor load a screen.
  manager->HideButton(std::vector{BUTTON_FUNTION::NEXT});

  // Showing, unlike hiding, loads the shipped template in place of the dead entry. No screen root
  // is set, so loading must work without one.
  manager->ShowButtons(BUTTON_FUNTION::NEXT, [] {});
  engine::GameObject* loaded = manager->GetUI("MAIN");
  ASSERT_NE(loaded, nullptr);
  EXPECT_NE(loaded->GetComponent<UIScreenMain>(), nullptr);
}

TEST(presentation, HudWithoutManagerStaysUnregisteredAndShowsNoRetry) {
  testing_support::TestEngine t;
  Hud hud = MakeHud({{BUTTON_FUNTION::RETRY, GROUP_TYPE::RIGHT}});
  hud.screen->p_showRetryButton = true;
  // Starts hidden, so the button could be active later only if the screen had shown it.
  hud.Button(BUTTON_FUNTION::RETRY)->gameObject()->SetActive(false);
  t.Frames(2);
  EXPECT_EQ(UIManager::Instance(), nullptr);
  EXPECT_FALSE(Active(hud.Button(BUTTON_FUNTION::RETRY)->gameObject()));
  // The screen still caches its one button; only the registration and the retry button depend on a
  // manager.
  EXPECT_EQ(hud.screen->Cache.size(), 1u);
}

TEST(presentation, RetryButtonShownAtTheFirstFrameReloadsTheManagersMinigame) {
  testing_support::TestEngine t;
  hud_test::UseGameScenes(t);
  UIManager* manager = MakeManager();
  // Mode and vehicle are set before the first frame, and the tap on RETRY turns them into a scene
  // name: MINIGAME with AMBULANCE gives "PimbleCar_MG_Ambulance".
  manager->p_gameMode = GAME_MODE::MINIGAME;
  manager->p_carType = CAR_TYPE::AMBULANCE;
  Hud hud = MakeHud({{BUTTON_FUNTION::RETRY, GROUP_TYPE::RIGHT}});
  hud.screen->p_showRetryButton = true;
  hud.Button(BUTTON_FUNTION::RETRY)->gameObject()->SetActive(false);
  t.Frame();
  ASSERT_TRUE(Active(hud.Button(BUTTON_FUNTION::RETRY)->gameObject()));

  hud.Button(BUTTON_FUNTION::RETRY)->OnClick();
  t.Frame();
  EXPECT_EQ(hud_test::ActiveScene(), "PimbleCar_MG_Ambulance");
}

TEST(presentation, RetryTargetComesFromTheModeAndVehicleOfTheSceneData) {
  struct Case {
    CAR_TYPE car;
    const char* minigame;
  };
  const Case cases[] = {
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minigame);
    EXPECT_EQ(UIManager::RetryScene(GAME_MODE::MINIGAME, c.car), c.minigame);
    EXPECT_EQ(UIManager::RetryScene(GAME_MODE::PUZZLE, c.car), "PimbleCar_PuzzleCar");
    // A zero mode is neither MINIGAME nor PUZZLE and gives an empty name, whatever the vehicle.
    EXPECT_EQ(UIManager::RetryScene(GAME_MODE{}, c.car), "");
  }
  // 12 is no listed vehicle. MINIGAME needs one and gives an empty name; PUZZLE has one scene for
  // all and ignores it.
  EXPECT_EQ(UIManager::RetryScene(GAME_MODE::MINIGAME, static_cast<CAR_TYPE>(12)), "");
  EXPECT_EQ(UIManager::RetryScene(GAME_MODE::PUZZLE, static_cast<CAR_TYPE>(12)), "PimbleCar_PuzzleCar");

  testing_support::TestEngine t;
  hud_test::UseGameScenes(t);
  UIManager* manager = MakeManager();
  manager->p_gameMode = GAME_MODE::PUZZLE;
  manager->p_carType = CAR_TYPE::CRANE;
  manager->OnClickRetry();
  t.Frame();
  EXPECT_EQ(hud_test::ActiveScene(), "PimbleCar_PuzzleCar");
}

TEST(presentation, SecondManagerDestroysItselfAndTheFirstClearsTheInstanceWhenGone) {
  testing_support::TestEngine t;
  UIManager* first = MakeManager();
  UIManager* second = MakeManager();
  EXPECT_EQ(UIManager::Instance(), first);
  // The second manager marks itself for destruction while it is being added, before any frame
  // runs.
  EXPECT_TRUE(second->gameObject()->pendingDestroy());
  engine::Destroy(first->gameObject());
  t.Frame();
  // The instance is shared by the whole process, so it has to be cleared with its owner or it
  // would point at a destroyed object.
  EXPECT_EQ(UIManager::Instance(), nullptr);
}
