#pragma once

// Shared by the two-tile road tests: a vehicle stand-in that records what
// the road asks of it, and the two panels (optionally under a moved and
// scaled parent) a road scrolls.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/minigames/road_rescue/two_tile_road/road_vehicle.h"

namespace road_test {

inline constexpr float kStep = 0.02f;  // one physics step per frame
inline constexpr float kPanel = 1920.0f;

class FakeVehicle : public engine::Component, public game::RoadVehicle {
 public:
  struct MoveTo {
    engine::Vector3 position;
    float seconds;
    float speedAfter;
  };
  std::vector<std::string> calls;
  std::vector<MoveTo> moves;

  void RoadRun() override { calls.emplace_back("Run"); }
  void RoadIdle() override { calls.emplace_back("Idle"); }
  void RoadMoveTo(engine::Vector3 position, float seconds, float speedAfter) override {
    calls.emplace_back("MoveTo");
    moves.push_back({position, seconds, speedAfter});
  }
};

struct Panels {
  engine::GameObject* first = nullptr;
  engine::GameObject* second = nullptr;
  float x1() const { return first->transform()->position().x; }
  float x2() const { return second->transform()->position().x; }
};

/// Panels at (0, 0) and (1920, 0), world; under a parent moved by 3.3 and
/// scaled by 1.1 when `parented`, so world positions read back rounded.
inline Panels MakePanels(bool parented) {
  engine::GameObject* parent = nullptr;
  if (parented) {
    parent = engine::GameObject::Create("Road");
    parent->transform()->set_position({3.3f, 0.7f, 0});
    parent->transform()->set_localScale({1.1f, 1.1f, 1});
  }
  Panels p;
  p.first = engine::GameObject::Create("Background1");
  p.second = engine::GameObject::Create("Background2");
  for (auto* panel : {p.first, p.second}) {
    if (parent != nullptr) panel->transform()->SetParent(parent->transform());
  }
  p.first->transform()->set_position({0, 0, 0});
  p.second->transform()->set_position({kPanel, 0, 0});
  return p;
}

inline engine::GameObject* Group(const std::string& name, bool active) {
  auto* go = engine::GameObject::Create(name);
  go->SetActive(active);
  return go;
}

}  // namespace road_test
