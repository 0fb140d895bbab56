/*
 * Follows a vehicle tap through the menu: the controller's one-second gate, the button growing and
 * saying its name, the picked vehicle and character, the shrinking and the change to the choice
 * scene. It also covers the automatic tap after the album, the controller's row of voices and the
 * button sizes. Where the whole menu is loaded, Prepare must run before LoadMenu, as it restarts
 * the engine and sets the GameManager values that the menu reads when it starts.
 * MenuCar::ST_IsClick is static and marks an accepted tap for all buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_clip_file.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "game/foundation/game_manager.h"
#include "game/journey/circle_menu_rotation.h"
#include "game/journey/menu_car.h"
#include "game/journey/menu_controller_car.h"
#include "game/presentation/audio_manager.h"
#include "tests/game/journey/journey_test_support.h"

namespace {

using game::CAR_TYPE;
using game::CHARACTER_ENUM;
using game::GameManager;
using game::MenuCar;
using journey_test::Input;
using journey_test::json;
using journey_test::kStep;
using journey_test::Seconds;
using journey_test::WriteWav;


// Takes the fields by value, so the caller's object stays unchanged. The reference needs a scene
// that contains journey_test::Wheel, whose id is "wheel".
json Controller(json fields = json::object()) {
  fields["circleMenu"] = {{"ref", "wheel"}, {"component", "CircleMenu"}};
  return {{"name", "MenuController"}, {"components", {{{"type", "MenuControllerCar"}, {"fields", fields}}}}};
}

/// The game's project on a fresh engine, with the album flag and the last
/// vehicle set as the menu will find them.
void Prepare(testing_support::TestEngine& t, bool album, CAR_TYPE car) {
  // Comes first because writing the project restarts the engine; the two values are set after
  // that.
  journey_test::WriteGameProject(t);
  GameManager::Instance()->p_IsPlayGameAlbum = album;
  GameManager::Instance()->CarType = car;
}

/// The menu: controller, the wheel and, on the wheel's top, the police
/// car's button with its name voice (plus `extra` objects).
void LoadMenu(testing_support::TestEngine& t, json extra = json::array()) {
  // The police car's button refers to this clip, so the file has to exist before the scene loads.
  WriteWav(t.content() / "audio" / "Name.wav", 0.4f);
  json objects = {
      journey_test::PixelCamera(), Controller(),
      journey_test::Canvas({journey_test::Wheel({journey_test::CarButton("POLICE_CAR", {0, 300}, true),
                                                 journey_test::CarButton("JEEP", {0, -300})})})};
  for (auto& o : extra) objects.push_back(o);
  t.WriteScene("PimbleCar_Menu", json{{"objects", objects}}.dump());
  t.engine().scenes().LoadScene("PimbleCar_Menu");
  t.Frame(kStep);
}

engine::GameObject* Police() { return journey_test::Find("BtnCar_POLICE_CAR"); }

}  // namespace

TEST(journey, MenuDropsTapsInItsFirstSecond) {
  testing_support::TestEngine t;
  Prepare(t, true, CAR_TYPE::TANK);  // the wheel keeps its first angle: the police car on top
  LoadMenu(t);
  // Cleared once the wheel has taken its first angle, so the flag serves only to keep the police
  // car on top.
  GameManager::Instance()->p_IsPlayGameAlbum = false;
  ASSERT_NE(Police(), nullptr);
  ASSERT_NE(game::MenuControllerCar::Instance(), nullptr);
  EXPECT_EQ(GameManager::Instance()->GameFlow, game::GAME_FLOW::MENU);

  // The tap lands about half a second after the load, while the gate is still shut.
  Seconds(t, 0.5f);
  Input().Tap(journey_test::ScreenOf(*Police()));
  t.Frame(kStep);
  EXPECT_FALSE(MenuCar::ST_IsClick);
  EXPECT_FALSE(game::MenuControllerCar::Instance()->p_isActiveClick);

  // Some 1.1 s have passed now, so the same tap on the same button goes through.
  Seconds(t, 0.6f);
  EXPECT_TRUE(game::MenuControllerCar::Instance()->p_isActiveClick);
  Input().Tap(journey_test::ScreenOf(*Police()));
  t.Frame(kStep);
  EXPECT_TRUE(MenuCar::ST_IsClick);
}

TEST(journey, MenuTapGrowsSaysTheNameSettlesThePlayShrinksAndFades) {
  testing_support::TestEngine t;
  // TANK has no button in this menu, so a later POLICE_CAR can only come from the tap.
  Prepare(t, true, CAR_TYPE::TANK);
  LoadMenu(t);
  GameManager::Instance()->p_IsPlayGameAlbum = false;
  Seconds(t, 1.2f);
  engine::GameObject* police = Police();
  ASSERT_NE(police, nullptr);
  const float top = police->transform()->localScale().x;  // on the centre line: the centre scale
  EXPECT_NEAR(top, 1.4f, 1e-3f);

  Input().Tap(journey_test::ScreenOf(*police));
  t.Frame(kStep);
  ASSERT_TRUE(MenuCar::ST_IsClick);
  ASSERT_TRUE(game::AudioManager::HasInstance());
  // The name is spoken through a worker of the AudioManager, and a single tap must start exactly
  // one.
  EXPECT_EQ(game::AudioManager::Instance()->CountWorker("NameCarChoose"), 1);

  Seconds(t, 0.5f);  // grown by 0.3
  EXPECT_NEAR(police->transform()->localScale().x, top + 0.3f, 1e-3f);
  EXPECT_EQ(GameManager::Instance()->CarType, CAR_TYPE::POLICE_CAR);
  EXPECT_EQ(GameManager::Instance()->GameFlow, game::GAME_FLOW::BEGIN_STB);
  // The character is drawn from the button's playable list, which CarButton fills with TANSU and
  // DREK, so either is right.
  const CHARACTER_ENUM picked = GameManager::Instance()->CharacterName;
  EXPECT_TRUE(picked == CHARACTER_ENUM::TANSU || picked == CHARACTER_ENUM::DREK);

  Input().Tap(journey_test::ScreenOf(*journey_test::Find("BtnCar_JEEP")));  // a second tap does nothing
  t.Frame(kStep);
  EXPECT_EQ(GameManager::Instance()->CarType, CAR_TYPE::POLICE_CAR);

  // About 1 s after the tap the button has its old size again, while the menu is still the active
  // scene: the change waits for the shrinking.
  Seconds(t, 0.5f);  // shrunk back
  EXPECT_NEAR(police->transform()->localScale().x, top, 1e-2f);
  EXPECT_EQ(t.engine().scenes().activeSceneName(), "PimbleCar_Menu");
  Seconds(t, 0.4f);  // 0.3 s later the choice scene
  EXPECT_EQ(t.engine().scenes().activeSceneName(), "Choose_Police");
}

TEST(journey, MenuButtonWithoutNameVoicePicksSilently) {
  testing_support::TestEngine t;
  Prepare(t, true, CAR_TYPE::TANK);
  LoadMenu(t);
  GameManager::Instance()->p_IsPlayGameAlbum = false;
  Seconds(t, 1.2f);
  engine::GameObject* jeep = journey_test::Find("BtnCar_JEEP");
  ASSERT_NE(jeep, nullptr);
  Input().Tap(journey_test::ScreenOf(*jeep));
  // Covers the whole course, which the tap above completes within 1.44 s, and shows that a missing
  // voice does not hold it up.
  Seconds(t, 1.5f);
  EXPECT_EQ(GameManager::Instance()->CarType, CAR_TYPE::JEEP);
  EXPECT_EQ(t.engine().scenes().activeSceneName(), "Choose_Jeep");
}

TEST(journey, MenuAlbumReturnTapsTheVehicleOnceThePackHasLoaded) {
  // A pack without images finishes before the buttons start; one with two
  // images finishes a few frames later. Either way the album's vehicle is
  // tapped by itself, past the 1 s gate.
  for (int images : {0, 2}) {
    SCOPED_TRACE(images);
    testing_support::TestEngine t;
    Prepare(t, true, CAR_TYPE::POLICE_CAR);
    // The saved play holds TANSU, the character that must not be drawn again further down.
    GameManager::SaveGamePlay(CAR_TYPE::POLICE_CAR, CHARACTER_ENUM::TANSU);
    json assets = json::array();
    for (int i = 0; i < images; ++i) assets.push_back({{"asset", "images/none.png"}});
    std::filesystem::create_directories(t.content() / "images");
    // A real picture from the game's content under a neutral name, so that each entry of the pack
    // can be loaded.
    std::filesystem::copy_file(std::filesystem::path(PIMBLE_CONTENT_DIR) / "images" / "menu" / "Car_TANK.png",
                               t.content() / "images" / "none.png");
    json pack = {
        {"name", "TexturePack"},
        {"components", {{{"type", "LoadingTexture"}, {"fields", {{"m_ListTextAssetTexture", assets}}}}}}};
    LoadMenu(t, json::array({pack}));
    // Two frames, plus one for each image; LoadMenu has already run one. That is far less than the
    // second for which taps are normally dropped.
    t.Frames(images + 2, kStep);
    EXPECT_TRUE(MenuCar::ST_IsClick);
    // With the album flag set the wheel opens at its first angle, so the 60 degrees come from the
    // menu turning it to the police car.
    EXPECT_NEAR(game::CircleMenuRotation::ST_Instance()->Angle(), 60.0f, 1e-3f);  // turned to the vehicle
    Input().Tap(
        journey_test::ScreenOf(*journey_test::Find("BtnCar_JEEP")));  // later buttons' starts kept it shut
    t.Frame(kStep);
    const MenuCar* police = Police()->GetComponent<MenuCar>();
    EXPECT_NEAR(police->m_ScaleOld.x, 1.4f, 1e-4f);  // jumps to 1.4, grows to 1.7
    EXPECT_NEAR(police->m_ScaleNew.x, 1.7f, 1e-4f);
    Seconds(t, 0.6f);
    // With TANSU left out of the playable pair only DREK remains, so the result does not depend on
    // chance.
    EXPECT_EQ(GameManager::Instance()->CharacterName, CHARACTER_ENUM::DREK);  // not the photo's TANSU
    // The flag is used up by the automatic tap, so the next visit to the menu is an ordinary one.
    EXPECT_FALSE(GameManager::Instance()->p_IsPlayGameAlbum);
    Seconds(t, 1.0f);
    EXPECT_EQ(t.engine().scenes().activeSceneName(), "Choose_Police");
  }
}

TEST(journey, MenuPlaysItsFourVoicesInTurn) {
  testing_support::TestEngine t;
  journey_test::WriteGameProject(t);
  json fields = json::object();
  json voices = json::array();
  for (int k = 1; k <= 4; ++k) {
    WriteWav(t.content() / "audio" / ("v" + std::to_string(k) + ".wav"), 0.2f);
    const std::string id = "voice" + std::to_string(k);
    voices.push_back(
        {{"name", id},
         {"id", id},
         {"components",
          {{{"type", "AudioSource"},
            {"fields",
             {{"clip", {{"asset", "audio/v" + std::to_string(k) + ".wav"}}}, {"playOnAwake", false}}}}}}});
    // Voice k gets the pause 0.1 x k, which follows that voice and so delays the next one.
    fields["p_sound_" + std::to_string(k)] = {{"ref", id}, {"component", "AudioSource"}};
    fields["p_deltaSound_" + std::to_string(k)] = 0.1f * static_cast<float>(k);
  }
  json objects = {Controller(fields), journey_test::Canvas({journey_test::Wheel()})};
  for (auto& v : voices) objects.push_back(v);
  journey_test::Build(objects);

  std::vector<int> started;  // frame of each voice's start
  // Five entries, so that the voice numbers 1 to 4 index it directly; entry 0 is unused.
  std::vector<bool> was(5, false);
  for (int frame = 0; frame < 100; ++frame) {
    t.Frame(kStep);
    for (int k = 1; k <= 4; ++k) {
      const bool now =
          journey_test::Find("voice" + std::to_string(k))->GetComponent<engine::AudioSource>()->isPlaying();
      // Records only the change from silent to playing. A voice that started again would add a
      // fifth entry and fail the count below.
      if (now && !was[static_cast<std::size_t>(k)]) started.push_back(frame);
      was[static_cast<std::size_t>(k)] = now;
    }
  }
  // Voice k starts after voice k-1's 0.2 s plus its pause of 0.1 x (k-1) s (the frame the
  // wait has run out, so up to two frames later); no loop.
  ASSERT_EQ(started.size(), 4u);
  EXPECT_EQ(started[0], 0);
  // 0.3 s are 15 frames, plus one for the start; the tolerance of 1.5 accepts 15 to 17. The next
  // two gaps are expected at about 21 and 26 frames.
  EXPECT_NEAR(started[1] - started[0], (0.2f + 0.1f) / kStep + 1.0f, 1.5f);
  EXPECT_NEAR(started[2] - started[1], (0.2f + 0.2f) / kStep + 1.0f, 1.5f);
  EXPECT_NEAR(started[3] - started[2], (0.2f + 0.3f) / kStep + 1.0f, 1.5f);
  // The last voice starts near frame 63 and is over well before frame 100, so the controller must
  // have finished by now.
  EXPECT_FALSE(game::MenuControllerCar::Instance()->m_isPlaySound);
}

TEST(journey, MenuButtonSizeFollowsItsDistanceFromTheCentreLine) {
  testing_support::TestEngine t;
  game::GameManager::Instance()->p_IsPlayGameAlbum = true;
  json label = {{"name", "Label"}, {"transform", journey_test::Rect({0, -60}, {100, 20})}};
  // Both buttons sit directly on the canvas without a wheel, so their places alone decide the
  // sizes.
  json button = journey_test::CarButton("TANK", {225, 100});
  button["children"] = {label};
  json far = journey_test::CarButton("CRANE", {0, -300});
  far["transform"] = journey_test::Rect({0, -500}, {120, 120});  // label below -400: left alone
  far["children"] = {label};
  journey_test::Build({journey_test::PixelCamera(), journey_test::Canvas({button, far})});
  t.Frame(kStep);
  engine::GameObject* tank = journey_test::Find("BtnCar_TANK");
  // 225 pixels to the side of the centre line the scale is 1.15, between the plain size and the
  // 1.4 on the line itself.
  EXPECT_NEAR(tank->transform()->localScale().x, 1.15f, 1e-4f);
  // The label follows the scaled height of 120: 138 - 228 = -90, down from the -60 it was built
  // with.
  EXPECT_NEAR(tank->transform()->GetChild(0)->localPosition().y, 1.15f * 120.0f - 228.0f, 1e-3f);
  engine::GameObject* crane = journey_test::Find("BtnCar_CRANE");
  // Only the sideways distance counts: at x = 0 the button has the full centre scale although it
  // lies 500 below the middle.
  EXPECT_NEAR(crane->transform()->localScale().x, 1.4f, 1e-4f);
  EXPECT_NEAR(crane->transform()->GetChild(0)->localPosition().y, -60.0f, 1e-3f);
}
