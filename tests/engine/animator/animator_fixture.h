#pragma once

// Shared by the animator tests: an overlay-like controller and a receiver
// component whose methods clip events call by name.

#include <memory>
#include <string>

#include "engine/animator/animated_alpha.h"
#include "engine/animator/animator.h"
#include "engine/animator/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

// One fixture class for the suite across its files.
class animator : public testing_support::EngineTest {};  // NOLINT(readability-identifier-naming)

namespace animator_test {

inline constexpr float kStep = 0.125f;

// "Expand" grows the object over 0.5 s and raises OnCompleteTransition at
// its end, then "Loop" ticks every 0.25 s until IsScale turns "Close" on.
inline const char* kControllerJson = R"({
  "defaultState": "Expand",
  "parameters": {"IsScale": false},
  "clips": {
    "Expand": {"duration": 0.5, "curves": [
        {"path": "", "property": "scale.x", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}],
      "events": [{"time": 0.5, "function": "OnCompleteTransition"}]},
    "Loop": {"duration": 0.25, "loop": true, "events": [{"time": 0.125, "function": "Tick"}]},
    "Close": {"duration": 0.5, "curves": [
        {"path": "Panel", "property": "position.y", "keys": [{"time": 0, "value": 10}, {"time": 0.5, "value": 20}]},
        {"path": "Panel", "property": "rotation.z", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]},
        {"path": "Panel", "property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}]},
        {"path": "Panel", "property": "active", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0, "curve": "stepped"}]}]}
  },
  "states": [{"name": "Expand", "clip": "Expand"}, {"name": "Loop", "clip": "Loop"}, {"name": "Close", "clip": "Close"}],
  "transitions": [
    {"from": "Expand", "to": "Loop", "exitTime": 1},
    {"from": "Loop", "to": "Close", "conditions": [{"parameter": "IsScale", "value": true}]}
  ]
})";

inline std::shared_ptr<const engine::AnimatorController> MakeController() {
  std::string error;
  return engine::AnimatorController::Parse(kControllerJson, "overlay.json", error);
}

/// Counts the clip events that reach it and records the alpha it is given.
class AnimatorReceiver : public engine::Component, public engine::IAnimatedAlpha {
 public:
  int completes = 0;
  int ticks = 0;
  float alpha = 1.0f;
  std::string loadOnComplete;  ///< scene to load from the completion event

  void OnCompleteTransition();
  void Tick() { ++ticks; }
  void SetAnimatedAlpha(float a) override { alpha = a; }
  static void Reflect(engine::TypeBuilder<AnimatorReceiver>& t) {
    t.Method("OnCompleteTransition", &AnimatorReceiver::OnCompleteTransition)
        .Method("Tick", &AnimatorReceiver::Tick);
  }
};

/// An animator on a new object with a receiver and a "Panel" child.
inline engine::Animator* MakeAnimator(const std::string& name = "overlay") {
  auto* go = engine::GameObject::Create(name);
  auto* panel = engine::GameObject::Create("Panel", go->transform());
  panel->AddComponent<AnimatorReceiver>();
  go->AddComponent<AnimatorReceiver>();
  auto* a = go->AddComponent<engine::Animator>();
  a->controller = MakeController();
  return a;
}

}  // namespace animator_test
