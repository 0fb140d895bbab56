#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/play_command.h"
#include "engine/reflect/enum_info.h"
#include "game/foundation/global_define.h"
#include "tests/support/engine_fixture.h"

namespace {

// The vehicles whose minigame the scripted player plays to the win (all
// twelve); the road of any other would end at its minigame request.
const std::vector<game::CAR_TYPE> kBuiltVehicles = {
    game::CAR_TYPE::POLICE_CAR,     game::CAR_TYPE::FOOD_TRUCK, game::CAR_TYPE::SCHOOL_BUS,
    game::CAR_TYPE::FIRE_TRUCK,     game::CAR_TYPE::JEEP,       game::CAR_TYPE::STEAMROLLER,
    game::CAR_TYPE::GARBAGE_TRUCK,  game::CAR_TYPE::AMBULANCE,  game::CAR_TYPE::EXCAVATOR,
    game::CAR_TYPE::AGITATOR_TRUCK, game::CAR_TYPE::TANK,       game::CAR_TYPE::CRANE,
};

// The vehicles whose minigame has no storyboard loader: the win fades into
// the storyboard scene on the way to the decoration.
bool FadesToStoryboardScene(game::CAR_TYPE car) { return car == game::CAR_TYPE::GARBAGE_TRUCK; }

// The vehicles whose decoration draws its own character (leaving out the
// album's), so the pictures need not show the characters who played.
bool DrawsDecorCharacter(game::CAR_TYPE car) {
  return car == game::CAR_TYPE::GARBAGE_TRUCK || car == game::CAR_TYPE::STEAMROLLER;
}

bool IsBuilt(std::size_t vehicle) {
  return std::find(kBuiltVehicles.begin(), kBuiltVehicles.end(), static_cast<game::CAR_TYPE>(vehicle)) !=
         kBuiltVehicles.end();
}

std::string Play(const std::string& vehicle, const std::filesystem::path& data, int* code) {
  app::PlayOptions options;
  options.contentDir = PIMBLE_CONTENT_DIR;
  options.dataDir = data;
  options.vehicle = vehicle;
  std::ostringstream out;
  *code = app::RunPlay(options, out);
  return out.str();
}

std::vector<std::string> LinesStartingWith(const std::string& out, const std::string& prefix) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(prefix)) lines.push_back(line.substr(prefix.size()));
  }
  return lines;
}

TEST(road, EveryVehicleIsAssembledUpToItsMinigameWithNoErrorLogged) {
  testing_support::TempFolder data;
  int code = 0;
  const std::string out = Play("all", data.path(), &code);
  EXPECT_EQ(code, 0) << out;
  for (std::size_t v = 0; v < game::GlobalDefine::kChooseScenes.size(); ++v) {
    const std::string choose(game::GlobalDefine::kChooseScenes[v]);
    const std::string minigame(game::GlobalDefine::kMinigameScenes[v]);
    EXPECT_NE(out.find("scene " + choose + "\n"), std::string::npos) << choose << "\n" << out;
    if (IsBuilt(v)) {
      EXPECT_NE(out.find("scene " + minigame + "\n"), std::string::npos) << minigame << "\n" << out;
    } else {
      EXPECT_NE(out.find("road ends at " + minigame + ","), std::string::npos) << minigame << "\n" << out;
    }
  }
  EXPECT_NE(out.find("puzzle combo 5\n"), std::string::npos) << out;  // five right drops in a row
  EXPECT_EQ(out.find("stopped"), std::string::npos) << out;
}

TEST(road, OneVehicleStartsAtTheLogo) {
  testing_support::TempFolder data;
  int code = 0;
  const std::string out = Play("JEEP", data.path(), &code);
  EXPECT_EQ(code, 0) << out;
  EXPECT_EQ(out.rfind("vehicle JEEP\n", 0), 0u) << out;
  const std::vector<std::string> scenes = LinesStartingWith(out, "scene ");
  ASSERT_GE(scenes.size(), 3u) << out;
  EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 3),
            (std::vector<std::string>{"PimbleCar_Logo", "PimbleCar_Intro", "PimbleCar_Menu"}))
      << out;
}

// The jeep's road on screens from 4:3 to 2:1: the menu's camera keeps the
// authored width, the banner fetches the picture of the screen's width, and
// the gate opens the promoted app's page once.
struct ScreenShape {
  float w, h;
  const char* menuCamera;
  const char* picture;
};

class RoadOnScreen : public testing::TestWithParam<ScreenShape> {};

TEST_P(RoadOnScreen, KeepsTheMenuWidthAndOpensThePromotedPageOnce) {
  const ScreenShape& c = GetParam();
  const std::string screen =
      std::to_string(static_cast<int>(c.w)) + "x" + std::to_string(static_cast<int>(c.h));
  testing_support::TempFolder data;
  app::PlayOptions options;
  options.contentDir = PIMBLE_CONTENT_DIR;
  options.dataDir = data.path();
  options.vehicle = "JEEP";
  options.screen = {c.w, c.h};
  std::ostringstream stream;
  EXPECT_EQ(app::RunPlay(options, stream), 0) << stream.str();
  const std::string out = stream.str();
  const std::vector<std::string> screens = LinesStartingWith(out, "screen ");
  const std::vector<std::string> scenes = LinesStartingWith(out, "scene ");
  ASSERT_EQ(screens.size(), scenes.size()) << out;
  // Every scene keeps its authored size (540, or 5 for the logo and the
  // intro) from 16:9 on, and shows 4/3 of it at 4:3.
  const bool fourByThree = c.w * 3 == c.h * 4;
  const std::vector<std::string> sizes =
      fourByThree ? std::vector<std::string>{"720", "6.66667"} : std::vector<std::string>{"540", "5"};
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    EXPECT_TRUE(screens[i] == screen + " camera " + sizes[0] || screens[i] == screen + " camera " + sizes[1])
        << scenes[i] << ": " << screens[i];
    if (scenes[i] == "PimbleCar_Menu") {
      EXPECT_EQ(screens[i], screen + " camera " + c.menuCamera);
    }
  }
  EXPECT_EQ(LinesStartingWith(out, "open url "),
            (std::vector<std::string>{"market://details?id=org.example.roadfriends"}))
      << out;
  const std::vector<std::string> pictures = LinesStartingWith(out, "banner picture ");
  ASSERT_EQ(pictures.size(), 1u) << out;
  EXPECT_NE(pictures[0].find(std::string("/promo/") + c.picture + "/banner.png"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(road, RoadOnScreen,
                         testing::Values(ScreenShape{1024, 768, "720", "2x"},
                                         ScreenShape{1920, 1080, "540", "4x"},
                                         ScreenShape{2160, 1080, "540", "4x"},
                                         ScreenShape{2340, 1080, "540", "4x"}),
                         [](const testing::TestParamInfo<ScreenShape>& shape) {
                           return std::to_string(static_cast<int>(shape.param.w)) + "x" +
                                  std::to_string(static_cast<int>(shape.param.h));
                         });

// The whole road: the vehicle is played, decorated and photographed; the
// photo tapped in the album plays it again with the next character.
class RoadTwice : public testing::TestWithParam<game::CAR_TYPE> {};

TEST_P(RoadTwice, RunsTwiceAndLeavesTwoPicturesOfTwoCharacters) {
  const game::CAR_TYPE car = GetParam();
  const std::string carName(engine::EnumName(car));
  const auto v = static_cast<std::size_t>(car);
  testing_support::TempFolder data;
  int code = 0;
  const std::string out = Play(carName, data.path(), &code);
  ASSERT_EQ(code, 0) << out;
  const std::vector<std::string> scenes = LinesStartingWith(out, "scene ");
  std::vector<std::string> once = {"PimbleCar_Menu",      std::string(game::GlobalDefine::kChooseScenes[v]),
                                   "PimbleCar_PuzzleCar", std::string(game::GlobalDefine::kMinigameScenes[v]),
                                   "PimbleCar_DecorCar",  "PimbleCar_SnapShotAllbum"};
  if (FadesToStoryboardScene(car))
    once.insert(once.begin() + 4, std::string(game::GlobalDefine::PIMBLECAR_STB_FINAL));
  std::vector<std::string> expected = {"PimbleCar_Logo", "PimbleCar_Intro"};
  expected.insert(expected.end(), once.begin(), once.end());
  expected.insert(expected.end(), once.begin(), once.end());
  EXPECT_EQ(scenes, expected) << out;

  const std::vector<std::string> characters = LinesStartingWith(out, "character ");
  ASSERT_EQ(characters.size(), 2u) << out;
  EXPECT_NE(characters[0], characters[1]);
  // The second play's picture is the latest (ID 1), the first one's the
  // previous (ID 2), each with its parts; the album remembers the second
  // play's character.
  std::vector<std::string> pictures;
  for (const std::string& line : LinesStartingWith(out, "snapshot " + carName + " ")) {
    EXPECT_EQ(line.find(", 0 parts"), std::string::npos) << line;
    pictures.push_back(line.substr(0, line.find(',')));
  }
  std::sort(pictures.begin(), pictures.end(), [](const std::string& a, const std::string& b) {
    return a.back() < b.back();  // by ID
  });
  if (DrawsDecorCharacter(car)) {
    // Two drawn characters give two pictures, the same one drawn twice one.
    ASSERT_FALSE(pictures.empty()) << out;
    EXPECT_LE(pictures.size(), 2u) << out;
    EXPECT_EQ(pictures[0].substr(pictures[0].size() - 4), "ID 1") << out;
  } else {
    EXPECT_EQ(pictures, (std::vector<std::string>{characters[1] + " ID 1", characters[0] + " ID 2"})) << out;
  }
  EXPECT_EQ(LinesStartingWith(out, "preference " + carName + "Album "),
            std::vector<std::string>{characters[1]})
      << out;
  EXPECT_NE(out.find("road complete"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(built, RoadTwice, testing::ValuesIn(kBuiltVehicles),
                         [](const testing::TestParamInfo<game::CAR_TYPE>& param) {
                           return std::string(engine::EnumName(param.param));
                         });

TEST(road, UnknownVehicleIsRefused) {
  testing_support::TempFolder data;
  int code = 0;
  const std::string out = Play("BOAT", data.path(), &code);
  EXPECT_EQ(code, 1);
  EXPECT_NE(out.find("unknown vehicle 'BOAT'"), std::string::npos);
}

}  // namespace

namespace {

// The frame-time report has one row per frame stepped, each naming its
// vehicle and a scene of the road, and leaves the road's own lines as
// they were.
TEST(road, FrameTimesListEveryFrameWithItsScene) {
  testing_support::TempFolder data;
  app::PlayOptions options;
  options.contentDir = PIMBLE_CONTENT_DIR;
  options.dataDir = data.path();
  options.vehicle = "TANK";
  options.frameTimes = data.path() / "times.csv";
  std::ostringstream out;
  ASSERT_EQ(app::RunPlay(options, out), 0) << out.str();
  std::ifstream csv(options.frameTimes);
  std::string line;
  std::getline(csv, line);
  EXPECT_EQ(line, "vehicle,frame,scene,microseconds");
  int rows = 0;
  std::vector<std::string> scenes;
  for (; std::getline(csv, line); ++rows) {
    std::istringstream fields(line);
    std::string vehicle, frame, scene, micros;
    std::getline(fields, vehicle, ',');
    std::getline(fields, frame, ',');
    std::getline(fields, scene, ',');
    std::getline(fields, micros, ',');
    EXPECT_EQ(vehicle, "TANK");
    EXPECT_EQ(frame, std::to_string(rows + 1));
    EXPECT_FALSE(micros.empty());
    if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
  }
  const std::string report = out.str();
  const auto framesAt = report.find(" frames)\n");
  ASSERT_NE(framesAt, std::string::npos) << report;
  const auto open = report.rfind('(', framesAt);
  EXPECT_EQ(std::to_string(rows), report.substr(open + 1, framesAt - open - 1));
  EXPECT_EQ(LinesStartingWith(report, "scene "), scenes) << report;
  EXPECT_EQ(LinesStartingWith(report, "frame times: ").size(), 1u) << report;
}

}  // namespace
