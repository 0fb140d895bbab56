// Cost of animating skeletons per bone per frame: 50 skeletons of 40 bones,
// each playing a looped animation that keys every bone (translate, rotate,
// scale), advanced and posed (timelines applied, world transforms updated)
// every frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_data_asset.h"

namespace {

constexpr int kSkeletons = 50;
constexpr int kBones = 40;

// A chain-and-branch skeleton: bone i hangs on bone (i - 1) / 2.
std::string SkeletonText() {
  std::string bones = R"({"name": "b0"})";
  std::string timelines;
  for (int i = 1; i < kBones; ++i) {
    bones += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b)" + std::to_string((i - 1) / 2) +
             R"(", "x": 10, "rotation": 5})";
  }
  for (int i = 0; i < kBones; ++i) {
    if (i > 0) timelines += ", ";
    timelines += R"("b)" + std::to_string(i) + R"(": {
      "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 3, "y": 1}, {"time": 1, "x": 0, "y": 0}],
      "rotate": [{"time": 0, "angle": 0}, {"time": 0.25, "angle": 20}, {"time": 0.75, "angle": -20}, {"time": 1, "angle": 0}],
      "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.2, "y": 0.9}, {"time": 1, "x": 1, "y": 1}]})";
  }
  return R"({"bones": [)" + bones + R"(], "animations": {"Run": {"duration": 1, "bones": {)" + timelines +
         "}}}}";
}

void BM_SkeletonsAdvanceAndPose(benchmark::State& state) {
  auto asset = engine::SkeletonDataAsset::FromText(SkeletonText(), "bench.json");
  auto data = asset->GetSkeletonData();
  auto stateData = asset->GetAnimationStateData();
  if (!data || !stateData) {
    state.SkipWithError("skeleton text rejected");
    return;
  }
  std::vector<std::unique_ptr<engine::Skeleton>> skeletons;
  std::vector<std::unique_ptr<engine::AnimationState>> states;
  for (int i = 0; i < kSkeletons; ++i) {
    skeletons.push_back(std::make_unique<engine::Skeleton>(data));
    states.push_back(std::make_unique<engine::AnimationState>(stateData));
    auto entry = states.back()->SetAnimation(0, "Run", true);
    entry->set_trackTime(static_cast<float>(i) * 0.013f);  // not all in step
  }
  for (auto _ : state) {
    for (int i = 0; i < kSkeletons; ++i) {
      states[static_cast<std::size_t>(i)]->Update(1.0f / 60.0f);
      states[static_cast<std::size_t>(i)]->Apply(*skeletons[static_cast<std::size_t>(i)]);
      skeletons[static_cast<std::size_t>(i)]->UpdateWorldTransform();
    }
    benchmark::DoNotOptimize(skeletons.back()->bones().back().worldX());
  }
  // Seconds per bone per frame, shown inverted as a time.
  state.counters["per_bone"] =
      benchmark::Counter(static_cast<double>(kSkeletons * kBones),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SkeletonsAdvanceAndPose);

}  // namespace

BENCHMARK_MAIN();
