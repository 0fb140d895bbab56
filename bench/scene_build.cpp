// Building a shipped scene from its parsed file and destroying it again, in
// a running engine on the game's content: the part of a scene swap that
// stays on the frame thread once the file is read. The assets the scene
// names are loaded by the first build and shared by the later ones, so the
// figures leave their loading out.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene_io/scene_builder.h"
#include "engine/storage/file_io.h"

namespace {

std::shared_ptr<const nlohmann::json> ReadScene(const std::string& file) {
  const auto text = engine::ReadWholeFile(std::filesystem::path(PIMBLE_CONTENT_DIR) / "scenes" / file);
  if (!text) return nullptr;
  auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text, nullptr, false));
  return doc->is_discarded() ? nullptr : doc;
}

// Which half of each round counts; a cold build starts with the caches
// holding none of the scene's data or the builder's code, as after the
// frames of another scene (in the game the document was also parsed on
// another thread).
enum class Timed { kBuild, kColdBuild, kDestroy, kBoth };

// Writes a buffer well over this machine's caches, so that what a round
// reads next comes from memory.
void EvictCaches() {
  static std::vector<char> buffer(std::size_t{64} << 20);
  for (std::size_t i = 0; i < buffer.size(); i += 64) buffer[i] = static_cast<char>(buffer[i] + 1);
  benchmark::DoNotOptimize(buffer.data());
}

void BM_Scene(benchmark::State& state, const std::string& file, Timed timed) {
  const bool buildTimed = timed != Timed::kDestroy;
  const bool cold = timed == Timed::kColdBuild;
  const bool destroyTimed = timed == Timed::kDestroy || timed == Timed::kBoth;
  const auto data = std::filesystem::temp_directory_path() / ("pimble-bench-build-" + file);
  std::filesystem::remove_all(data);
  engine::SetConsoleLogLevel(engine::LogLevel::Error);
  {
    engine::Engine engine({PIMBLE_CONTENT_DIR, data, 1});
    const auto doc = ReadScene(file);
    if (!doc || !engine::SceneBuilder::BuildScene(doc, file)) {
      state.SkipWithError("the scene file could not be read");
      return;
    }
    engine::World& world = engine.world();
    world.DestroySceneObjects();  // the first round loaded the assets
    world.ReleaseDestroyedScene();
    std::size_t objects = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
      if (cold) {
        state.PauseTiming();
        EvictCaches();
        state.ResumeTiming();
      }
      if (!buildTimed) state.PauseTiming();
      engine::SceneBuilder::BuildScene(doc, file);
      objects = world.AllObjects().size();
      if (!buildTimed) state.ResumeTiming();
      if (!destroyTimed) state.PauseTiming();
      world.DestroySceneObjects();
      world.ReleaseDestroyedScene();  // a frame's step does this after a swap
      if (!destroyTimed) state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
  }
  std::filesystem::remove_all(data);
}

#define PIMBLE_SCENE_BENCHMARKS(label, file)                                              \
  BENCHMARK_CAPTURE(BM_Scene, label##_build_and_destroy, std::string(file), Timed::kBoth) \
      ->Unit(benchmark::kMicrosecond);                                                    \
  BENCHMARK_CAPTURE(BM_Scene, label##_build, std::string(file), Timed::kBuild)            \
      ->Unit(benchmark::kMicrosecond);                                                    \
  BENCHMARK_CAPTURE(BM_Scene, label##_build_cold, std::string(file), Timed::kColdBuild)   \
      ->Unit(benchmark::kMicrosecond)                                                     \
      ->Iterations(200); /* each round first writes the whole buffer */                   \
  BENCHMARK_CAPTURE(BM_Scene, label##_destroy, std::string(file), Timed::kDestroy)        \
      ->Unit(benchmark::kMicrosecond)

PIMBLE_SCENE_BENCHMARKS(menu, "PimbleCar_Menu.json");
PIMBLE_SCENE_BENCHMARKS(album, "PimbleCar_SnapShotAllbum.json");
PIMBLE_SCENE_BENCHMARKS(jeep_minigame, "PimbleCar_MG_Jeep.json");

}  // namespace

BENCHMARK_MAIN();
