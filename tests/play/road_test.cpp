#include <gtest/gtest.h>

#include <sstream>

#include "app/play_command.h"
#include "tests/support/engine_fixture.h"

namespace {

TEST(road, PlaysFromTheFirstSceneWithNoErrorLogged) {
  testing_support::TempFolder data;
  app::PlayOptions options;
  options.contentDir = PIMBLE_CONTENT_DIR;
  options.dataDir = data.path();
  std::ostringstream out;
  EXPECT_EQ(app::RunPlay(options, out), 0) << out.str();
  EXPECT_EQ(out.str().rfind("scene PimbleCar_Logo\nscene PimbleCar_Intro\n", 0), 0u) << out.str();
  EXPECT_NE(out.str().find("road complete"), std::string::npos) << out.str();
}

}  // namespace
