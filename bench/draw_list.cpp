// Building the draw list of a live scene of the sample content and drawing
// it with the SDL back end's software renderer on an offscreen surface, at
// 1920 x 1080; the frame budget is 16.7 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/render/render_system.h"
#include "engine/sdl/offscreen_picture.h"

namespace {

const char* const kScenes[] = {"PimbleCar_Menu", "PimbleCar_MG_Jeep", "PimbleCar_DecorCar"};

// An engine two seconds into the scene, its arrivals and fades done.
void Settle(engine::Engine& engine, const std::string& scene) {
  engine.scenes().LoadScene(scene);
  engine.StepFrames(120);
}

void BM_BuildDrawList(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "pimble-bench-draw-list";
  engine::Engine engine({PIMBLE_CONTENT_DIR, data, 1});
  const std::string scene = kScenes[state.range(0)];
  Settle(engine, scene);
  engine::RenderSystem* render = engine::RenderSystem::Current();
  for (auto _ : state) {
    render->Rebuild();
    benchmark::DoNotOptimize(render->drawList().data());
  }
  state.SetLabel(scene + ", " + std::to_string(render->drawList().size()) + " entries");
}
BENCHMARK(BM_BuildDrawList)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_BuildAndDrawOffscreen(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "pimble-bench-draw-list";
  engine::Engine engine({PIMBLE_CONTENT_DIR, data, 1});
  const std::string scene = kScenes[state.range(0)];
  Settle(engine, scene);
  engine::RenderSystem* render = engine::RenderSystem::Current();
  engine::OffscreenPicture picture;
  for (auto _ : state) {
    render->Rebuild();
    picture.DrawCurrentFrame();
  }
  state.SetLabel(scene);
}
BENCHMARK(BM_BuildAndDrawOffscreen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
