/*
 * Runs the monkey command in process and judges it by its return code and printed text, once over
 * the jeep's road with two seeds and once with a vehicle it must refuse.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/monkey_command.h"
#include "game/foundation/global_define.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace GlobalDefine = game::GlobalDefine;

// Over the jeep's road every scene takes its burst, the album included,
// and nothing logs an error, whatever the bursts make the game do.
TEST(monkey, EverySceneOfTheJeepRoadTakesItsBurstWithNoErrorLogged) {
  for (std::uint32_t seed : {1u, 2u}) {
    SCOPED_TRACE(seed);
    // A fresh folder for each seed keeps the second run from starting on data saved by the first.
    testing_support::TempFolder data;
    app::MonkeyOptions options;
    options.contentDir = PIMBLE_CONTENT_DIR;
    options.dataDir = data.path();
    options.seed = seed;
    options.eventsPerScene = 12;
    std::ostringstream out;
    EXPECT_EQ(app::RunMonkey(options, out), 0) << out.str();
    const std::string text = out.str();
    for (std::string_view scene :
         {GlobalDefine::PIMBLECAR_SCENE_MENU, std::string_view("Choose_Jeep"),
          GlobalDefine::PIMBLECAR_SCENE_PUZZLE, std::string_view("PimbleCar_MG_Jeep"),
          GlobalDefine::PIMBLECAR_SCENE_DECOR, GlobalDefine::PIMBLECAR_SCENE_SNAPSHOT}) {
      // The colon after the name keeps a scene from matching a longer name that starts the same
      // way.
      EXPECT_NE(text.find("burst " + std::string(scene) + ": "), std::string::npos) << scene << "\n" << text;
    }
  }
}

TEST(monkey, AnUnknownVehicleIsRefused) {
  app::MonkeyOptions options;
  options.contentDir = PIMBLE_CONTENT_DIR;
  options.vehicle = "BICYCLE";
  std::ostringstream out;
  // Refusal means code 1 and a message, not an exception.
  EXPECT_EQ(app::RunMonkey(options, out), 1);
  EXPECT_NE(out.str().find("unknown vehicle"), std::string::npos);
}

}  // namespace
