#pragma once

// Shared by the skeleton tests: a small skeleton text and helpers that
// build components on it and record the events they raise.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "tests/support/engine_fixture.h"

// One fixture class for the suite across its files.
class skeleton : public testing_support::EngineTest {};  // NOLINT(readability-identifier-naming)

namespace skeleton_test {

/// A frame length that sums exactly to the fixture's durations.
inline constexpr float kStep = 0.125f;

// root > body > arm > hand; "Loading_Wumba/Effect_Nuoc2" hangs on the hand.
// Durations are exact in binary so frame sums land on them: "Run" 0.5 s
// with a "Sound" event at 0.25 s, "Wrong" 0.25 s, "Jump" 0.375 s (hides
// the body slot from 0.125 s), "Idle" 1 s.
inline const char* kSkeletonJson = R"({
  "skeleton": {"name": "tester"},
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 10},
    {"name": "arm", "parent": "body", "x": 5, "rotation": 90},
    {"name": "hand", "parent": "arm", "x": 4}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "Loading_Wumba/Effect_Nuoc2", "bone": "hand", "attachment": "splash", "color": [1, 1, 1, 0.5]}
  ],
  "skins": [
    {"name": "default", "attachments": {
      "body": {"body": {"path": "images/body.png", "width": 20, "height": 10}},
      "Loading_Wumba/Effect_Nuoc2": {"splash": {"path": "images/splash.png", "width": 2, "height": 2}}}},
    {"name": "red", "attachments": {
      "body": {"body": {"path": "images/body_red.png", "width": 20, "height": 10}}}}
  ],
  "events": {"Sound": {"string": "horn", "volume": 0.5}},
  "animations": {
    "Run": {"duration": 0.5,
            "bones": {"body": {"translate": [{"time": 0, "x": 0}, {"time": 0.5, "x": 10}]}},
            "events": [{"time": 0.25, "name": "Sound", "int": 3}]},
    "Wrong": {"duration": 0.25, "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.25, "angle": 40}]}}},
    "Jump": {"duration": 0.375, "slots": {"body": {"attachment": [{"time": 0.125, "name": ""}]}}},
    "Idle": {"duration": 1.0}
  }
})";

inline std::shared_ptr<engine::SkeletonDataAsset> MakeAsset() {
  return engine::SkeletonDataAsset::FromText(kSkeletonJson, "tester.json");
}

/// A world skeleton on a new object, built at once.
inline engine::SkeletonAnimation* MakeSkeleton(
    const std::string& name = "skeleton", std::shared_ptr<engine::SkeletonDataAsset> asset = MakeAsset()) {
  auto* go = engine::GameObject::Create(name);
  auto* sa = go->AddComponent<engine::SkeletonAnimation>();
  sa->SetSkeletonDataAsset(std::move(asset));
  sa->Initialize();
  return sa;
}

/// Records "<kind> <entry name> (track 0: <current name>)" per event.
class EventLog {
 public:
  explicit EventLog(engine::AnimationState& state) : state_(state) {
    state.Start.Subscribe([this](engine::TrackEntry& e) { Add("start", e); });
    state.Interrupt.Subscribe([this](engine::TrackEntry& e) { Add("interrupt", e); });
    state.End.Subscribe([this](engine::TrackEntry& e) { Add("end", e); });
    state.Complete.Subscribe([this](engine::TrackEntry& e) { Add("complete", e); });
    state.UserEvent.Subscribe(
        [this](engine::TrackEntry& e, const engine::SkeletonEvent& ev) { Add("event " + ev.data->name, e); });
  }
  std::vector<std::string> lines;
  void Clear() { lines.clear(); }

 private:
  void Add(const std::string& kind, engine::TrackEntry& e) {
    auto current = state_.GetCurrent(0);
    lines.push_back(kind + " " + e.animationName() + " @" + (current ? current->animationName() : "-"));
  }
  engine::AnimationState& state_;
};

}  // namespace skeleton_test
