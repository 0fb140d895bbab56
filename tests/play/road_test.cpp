#include <gtest/gtest.h>

#include <sstream>

#include "app/play_command.h"
#include "game/foundation/global_define.h"
#include "tests/support/engine_fixture.h"

namespace {

std::string Play(const std::string& vehicle, const std::filesystem::path& data, int* code) {
  app::PlayOptions options;
  options.contentDir = PIMBLE_CONTENT_DIR;
  options.dataDir = data;
  options.vehicle = vehicle;
  std::ostringstream out;
  *code = app::RunPlay(options, out);
  return out.str();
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
    EXPECT_NE(out.find("road ends at " + minigame + ","), std::string::npos) << minigame << "\n" << out;
  }
  EXPECT_NE(out.find("puzzle combo 5\n"), std::string::npos) << out;  // five right drops in a row
  EXPECT_EQ(out.find("stopped"), std::string::npos) << out;
}

TEST(road, OneVehicleStartsAtTheLogo) {
  testing_support::TempFolder data;
  int code = 0;
  const std::string out = Play("JEEP", data.path(), &code);
  EXPECT_EQ(code, 0) << out;
  EXPECT_EQ(out.rfind("vehicle JEEP\nscene PimbleCar_Logo\nscene PimbleCar_Intro\nscene PimbleCar_Menu\n", 0), 0u)
      << out;
}

TEST(road, UnknownVehicleIsRefused) {
  testing_support::TempFolder data;
  int code = 0;
  const std::string out = Play("BOAT", data.path(), &code);
  EXPECT_EQ(code, 1);
  EXPECT_NE(out.find("unknown vehicle 'BOAT'"), std::string::npos);
}

}  // namespace
