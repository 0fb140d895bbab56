// The fire truck: once the characters stand on the house, tap the balcony
// under each character and each fire, each time letting the water stop
// first; passes repeat (a served balcony ignores taps) until the win asks
// for the next scene.

#include <string>

#include "app/minigame_players.h"
#include "app/road.h"
#include "app/scripted_player.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace app {

namespace {

// The balcony the object stands under, or null.
engine::GameObject* BalconyOf(engine::GameObject& object) {
  for (engine::Transform* at = object.transform()->parent(); at != nullptr; at = at->parent()) {
    if (at->gameObject()->name().starts_with("Balcony_")) return at->gameObject();
  }
  return nullptr;
}

bool AllStandOnTheHouse(ScriptedPlayer& p) {
  const auto figures = p.FindAllStartingWith("Pimble_");
  if (figures.size() < 3) return false;
  for (engine::GameObject* figure : figures) {
    if (BalconyOf(*figure) == nullptr) return false;
  }
  return true;
}

}  // namespace

bool PlayFireTruck(ScriptedPlayer& p) {
  const std::string scene = MinigameScene(game::CAR_TYPE::FIRE_TRUCK);
  if (!p.WaitForScene(scene, kStepBudget)) return false;
  if (!p.StepUntil([&] { return AllStandOnTheHouse(p); }, kStepBudget)) return false;
  p.Step(60);  // the scene uncovers
  const auto handedOver = [&] { return p.LastLoadRequest() != scene; };
  const auto waterStopped = [&] { return handedOver() || p.FindAllStartingWith("CucNuoc").empty(); };
  for (int pass = 0; pass < 3 && !handedOver(); ++pass) {
    for (const char* prefix : {"Pimble_", "Fire_"}) {
      for (engine::GameObject* found : p.FindAllStartingWith(prefix)) {
        engine::Ref<engine::GameObject> occupant(found);
        if (!occupant || handedOver()) continue;
        engine::GameObject* balcony = BalconyOf(*occupant);
        if (balcony == nullptr || !p.Tap(*balcony)) continue;
        if (!p.StepUntil(waterStopped, kStepBudget)) return false;
      }
    }
    p.StepUntil(handedOver, 180);  // the celebration before the hand-over
  }
  return p.StepUntil(handedOver, kStepBudget);
}

}  // namespace app
