/*
 * Adds one counting component to a game object and returns it twice, seen through its component
 * base and its update interface.
 */
#include "bench/engine_frame_spinner.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

class CountingSpinner : public engine::Component, public engine::IUpdate {
 public:
  void Update() override { benchmark::DoNotOptimize(++ticks_); }

 private:
  int ticks_ = 0;
};

}  // namespace

Spinner AddSpinner(engine::GameObject& go) {
  CountingSpinner* spinner = go.AddComponent<CountingSpinner>();
  return {spinner, spinner};
}

}  // namespace bench
