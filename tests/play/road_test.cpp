#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/play_command.h"
#include "engine/reflect/enum_info.h"
#include "game/foundation/global_define.h"
#include "tests/support/engine_fixture.h"

namespace {

// The vehicles whose minigame the scripted player plays to the win; the
// road of every other vehicle ends at its minigame request.
const std::vector<game::CAR_TYPE> kBuiltVehicles = {
    game::CAR_TYPE::JEEP,
    game::CAR_TYPE::FIRE_TRUCK,
    game::CAR_TYPE::POLICE_CAR,
    game::CAR_TYPE::AGITATOR_TRUCK,
    game::CAR_TYPE::TANK,
    game::CAR_TYPE::EXCAVATOR,
    game::CAR_TYPE::AMBULANCE,
    game::CAR_TYPE::SCHOOL_BUS,
    game::CAR_TYPE::GARBAGE_TRUCK,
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
  EXPECT_EQ(out.rfind("vehicle JEEP\nscene PimbleCar_Logo\nscene PimbleCar_Intro\nscene PimbleCar_Menu\n", 0),
            0u)
      << out;
}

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
