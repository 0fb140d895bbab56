// One engine frame with 10,000 updating behaviours, 1,000 engine routines
// waiting on seconds and 1,000 scheduler calls, against a plain loop of
// virtual calls over the same behaviours.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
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

// Seconds that `work` takes, on the monotonic clock. (The library's
// PauseTiming and ResumeTiming read the process's CPU clock, a system call
// each, and the frame after them ran several microseconds slower on this
// machine: a cost of the harness, not of the engine.)
template <typename Work>
double Seconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Each iteration times one engine frame and, right after it, the plain loop
// over the same behaviours. This machine's speed drifts within seconds, so
// the two are compared frame by frame: the ratio is the median of the
// frames' ratios, each of two loops measured a few microseconds apart, over
// the same objects in the same memory.
void BM_EngineFrame(benchmark::State& state) {
  const auto content = BenchContent();
  engine::Engine engine({content, content / "data", 1});
  std::vector<engine::Component*> spinners;
  std::vector<engine::IUpdate*> updates;
  for (int i = 0; i < kBehaviours; ++i) {
    const bench::Spinner spinner = bench::AddSpinner(*engine::GameObject::Create("spinner"));
    spinners.push_back(spinner.component);
    updates.push_back(spinner.update);
  }
  for (int i = 0; i < kRoutines; ++i) spinners[static_cast<std::size_t>(i)]->StartRoutine(WaitLong());
  engine.Step(1.0f / 60.0f);  // starts
  std::vector<double> ratios;
  double plainSeconds = 0;
  for (auto _ : state) {
    for (int i = 0; i < kSchedulerCalls; ++i) engine.scheduler().Delay(0.0f, [] {});
    const double frame = Seconds([&] { engine.Step(1.0f / 60.0f); });
    const double plain = Seconds([&] {
      for (engine::IUpdate* u : updates) u->Update();
    });
    state.SetIterationTime(frame);
    plainSeconds += plain;
    ratios.push_back(frame / plain);
  }
  state.counters["ns_per_behaviour"] =
      benchmark::Counter(static_cast<double>(kBehaviours),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["plain_ns_per_behaviour"] =
      plainSeconds * 1e9 / (static_cast<double>(state.iterations()) * kBehaviours);
  state.counters["frame_over_plain"] = Median(std::move(ratios));
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

// Prints the runs as usual, then the frame's cost over the plain loop's (of
// the median run, when the runs are repeated).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // With repetitions, the median stands for the runs (it is reported after them).
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      if (auto it = r.counters.find("frame_over_plain"); it != r.counters.end()) ratio_ = it->second.value;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (ratio_ > 0) std::printf("frame cost per behaviour / plain virtual call: %.1f\n", ratio_);
  }

 private:
  double ratio_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  // Five runs, of which the median is reported. Options given on the
  // command line come after these and win.
  std::vector<char*> args{argv[0]};
  std::string repetitions = "--benchmark_repetitions=5";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  for (std::string* option : {&repetitions, &aggregates}) args.push_back(option->data());
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
