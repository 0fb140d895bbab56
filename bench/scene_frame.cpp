// A steady frame of the game's busiest scenes (the jeep's minigame, whose
// median frame is the road's highest, and the album with its photo): the
// scripted player drives the jeep's road up to the scene, lets it settle,
// and each iteration is then one engine frame with no input.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/road.h"
#include "app/scripted_player.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/project_settings.h"
#include "engine/core/scene_manager.h"

namespace {

// Plays the road up to (not including) the step `before`, then waits for
// `scene`; whether the scene is running.
bool PlayUpTo(app::ScriptedPlayer& player, engine::Engine& engine, const std::string& before,
              std::string_view scene) {
  for (const app::RoadStep& step : app::Road(game::CAR_TYPE::JEEP)) {
    if (step.what == before) break;
    if (!step.run(player)) return false;
  }
  return player.WaitForScene(scene, app::kStepBudget) && engine.scenes().activeSceneName() == scene;
}

void BM_SceneFrame(benchmark::State& state, const std::string& before, std::string_view scene) {
  const auto data = std::filesystem::temp_directory_path() / ("pimble-bench-scene-" + std::string(scene));
  std::filesystem::remove_all(data);
  engine::SetConsoleLogLevel(engine::LogLevel::Error);
  {
    engine::Engine engine({PIMBLE_CONTENT_DIR, data, 1});
    engine.scenes().LoadScene(engine.project().scenes().front());
    std::ostringstream road;
    app::ScriptedPlayer player(engine, road);
    if (!PlayUpTo(player, engine, before, scene)) {
      state.SkipWithError("the road did not reach the scene");
      return;
    }
    player.Step(120);  // fades and fly-ins end
    for (auto _ : state)
      engine.Step(app::ScriptedPlayer::kFrame);  // NOLINT(clang-analyzer-deadcode.DeadStores)
  }
  std::filesystem::remove_all(data);
}

BENCHMARK_CAPTURE(BM_SceneFrame, jeep_minigame, std::string("the minigame"), "PimbleCar_MG_Jeep")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, album, std::string("the new photo in the album"), "PimbleCar_SnapShotAllbum")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
