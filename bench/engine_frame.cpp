// One engine frame with 10,000 updating behaviours, 1,000 engine routines
// waiting on seconds and 1,000 scheduler calls, beside a plain loop of
// virtual calls over the same behaviours.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/engine_frame_spinner.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/routines/routine.h"
#include "engine/routines/scheduler.h"

namespace {

constexpr int kBehaviours = 10000;
constexpr int kRoutines = 1000;
constexpr int kSchedulerCalls = 1000;

engine::Routine WaitLong() {
  for (;;) co_await engine::WaitForSeconds{3600.0f};
}

std::filesystem::path BenchContent() {
  const auto dir = std::filesystem::temp_directory_path() / "pimble-bench-content";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "project.json") << R"({"scenes": []})";
  return dir;
}

// Times `work` alone, on the monotonic clock, for both loops alike. The
// library's PauseTiming and ResumeTiming read the process's CPU clock, a
// system call each, and the frame after them ran several microseconds
// slower on this machine: a cost of the harness, not of the engine.
template <typename Work>
void TimeIteration(benchmark::State& state, Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void BM_EngineFrame(benchmark::State& state) {
  const auto content = BenchContent();
  engine::Engine engine({content, content / "data", 1});
  std::vector<engine::Component*> spinners;
  for (int i = 0; i < kBehaviours; ++i) {
    spinners.push_back(bench::AddSpinner(*engine::GameObject::Create("spinner")).component);
  }
  for (int i = 0; i < kRoutines; ++i) spinners[static_cast<std::size_t>(i)]->StartRoutine(WaitLong());
  engine.Step(1.0f / 60.0f);  // starts
  for (auto _ : state) {
    for (int i = 0; i < kSchedulerCalls; ++i) engine.scheduler().Delay(0.0f, [] {});
    TimeIteration(state, [&] { engine.Step(1.0f / 60.0f); });
  }
  state.counters["ns_per_behaviour"] =
      benchmark::Counter(static_cast<double>(kBehaviours),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_PlainVirtualLoop(benchmark::State& state) {
  const auto content = BenchContent();
  engine::Engine engine({content, content / "data", 1});
  std::vector<engine::IUpdate*> updates;
  for (int i = 0; i < kBehaviours; ++i) {
    updates.push_back(bench::AddSpinner(*engine::GameObject::Create("spinner")).update);
  }
  for (auto _ : state) {
    TimeIteration(state, [&] {
      for (engine::IUpdate* u : updates) u->Update();
    });
  }
  state.counters["ns_per_behaviour"] =
      benchmark::Counter(static_cast<double>(kBehaviours),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond)->UseManualTime();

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
  // The two loops run in turns, five times each, and the ratio is taken of
  // the medians: this machine's speed drifts within seconds, and two runs
  // one after the other would compare two different machines. Options given
  // on the command line come after these and win.
  std::vector<char*> args{argv[0]};
  std::string repetitions = "--benchmark_repetitions=5";
  std::string interleaved = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  for (std::string* option : {&repetitions, &interleaved, &aggregates}) args.push_back(option->data());
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
