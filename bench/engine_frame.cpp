// One engine frame with 10,000 updating behaviours, 1,000 engine routines
// waiting on seconds and 1,000 scheduler calls, beside a plain loop of
// virtual calls over the same behaviours.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/routines/routine.h"
#include "engine/routines/scheduler.h"

namespace {

constexpr int kBehaviours = 10000;
constexpr int kRoutines = 1000;
constexpr int kSchedulerCalls = 1000;

class Spinner : public engine::Component, public engine::IUpdate {
 public:
  void Update() override { benchmark::DoNotOptimize(++ticks_); }

 private:
  int ticks_ = 0;
};

engine::Routine WaitLong() {
  for (;;) co_await engine::WaitForSeconds{3600.0f};
}

std::filesystem::path BenchContent() {
  const auto dir = std::filesystem::temp_directory_path() / "pimble-bench-content";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "project.json") << R"({"scenes": []})";
  return dir;
}

void BM_EngineFrame(benchmark::State& state) {
  const auto content = BenchContent();
  engine::Engine engine({content, content / "data", 1});
  std::vector<Spinner*> spinners;
  for (int i = 0; i < kBehaviours; ++i) {
    spinners.push_back(engine::GameObject::Create("spinner")->AddComponent<Spinner>());
  }
  for (int i = 0; i < kRoutines; ++i) spinners[static_cast<std::size_t>(i)]->StartRoutine(WaitLong());
  engine.Step(1.0f / 60.0f);  // starts
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kSchedulerCalls; ++i) engine.scheduler().Delay(0.0f, [] {});
    state.ResumeTiming();
    engine.Step(1.0f / 60.0f);
  }
  state.counters["ns_per_behaviour"] = benchmark::Counter(
      static_cast<double>(kBehaviours), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainVirtualLoop(benchmark::State& state) {
  const auto content = BenchContent();
  engine::Engine engine({content, content / "data", 1});
  std::vector<engine::IUpdate*> updates;
  for (int i = 0; i < kBehaviours; ++i) {
    updates.push_back(engine::GameObject::Create("spinner")->AddComponent<Spinner>());
  }
  for (auto _ : state) {
    for (engine::IUpdate* u : updates) u->Update();
  }
  state.counters["ns_per_behaviour"] = benchmark::Counter(
      static_cast<double>(kBehaviours), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

// Prints the runs as usual, then the frame's cost per behaviour over the
// plain loop's (of the medians, when the runs are repeated).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // With repetitions, the median stands for the runs (it is reported after them).
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      auto it = r.counters.find("ns_per_behaviour");
      if (it == r.counters.end()) continue;
      (r.benchmark_name().find("EngineFrame") != std::string::npos ? frame_ : plain_) = it->second.value;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (frame_ > 0 && plain_ > 0) {
      std::printf("frame cost per behaviour / plain virtual call: %.1f\n", frame_ / plain_);
    }
  }

 private:
  double frame_ = 0;
  double plain_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
