// The tween step with 1,000 concurrent tweens and 100 sequences of four
// moves and a callback each, all looping: cost per running tween per frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace {

constexpr int kTweens = 1000;
constexpr int kSequences = 100;
constexpr int kMovesPerSequence = 4;

// The temporary stream closes at the end of its statement, so the project file is complete on disk
// before the engine opens the folder.
std::filesystem::path BenchContent() {
  const auto dir = std::filesystem::temp_directory_path() / "pimble-bench-content";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "project.json") << R"({"scenes": []})";
  return dir;
}

void BM_TweenStep(benchmark::State& state) {
  const auto content = BenchContent();
  engine::Engine engine({content, content / "data", 1});
  namespace tw = engine::tween;
  for (int i = 0; i < kTweens; ++i) {
    engine::Transform* t = engine::GameObject::Create("tweened")->transform();
    // Durations run from 0.5 s to 1.499 s, so the tweens drift apart and their turning points
    // spread over many frames.
    tw::Move(t, {100.0f + static_cast<float>(i), 50, 0}, 0.5f + 0.001f * static_cast<float>(i))
        .SetLoops(-1, tw::LoopType::Yoyo);
  }
  int calls = 0;
  for (int i = 0; i < kSequences; ++i) {
    engine::Transform* t = engine::GameObject::Create("sequenced")->transform();
    tw::Sequence::Create()
        .Append(tw::MoveX(t, 4, 0.03f))
        .Append(tw::MoveX(t, -4, 0.03f).SetLoops(27, tw::LoopType::Yoyo))
        .Append(tw::Rotate(t, {0, 0, 20}, 0.05f))
        .Append(tw::MoveX(t, 0, 0.03f))
        .AppendCallback([&calls] { ++calls; })
        .SetLoops(-1);
  }
  tw::TweenManager* manager = tw::TweenManager::Current();
  for (auto _ : state) {
    manager->Tweens(1.0f / 60.0f);
  }
  benchmark::DoNotOptimize(calls);
  // Each iteration counts 1000 + 100 * 4 = 1400 tweens. A sequence enters as its four moves, and
  // its callback is not counted.
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(kTweens + kSequences * kMovesPerSequence),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
