// The food truck: until the decoration is asked for, read the food in the
// shown wish bubble of a customer, find the icon whose slot holds that
// food at full size and give it (the first customer by dropping it on the
// centre of its hit box, the others by a tap), then wait until the bubble
// hides. A food given while the serve before still runs is ignored, so
// the player tries again.

#include <string>
#include <string_view>

#include "app/minigame_players.h"
#include "app/road.h"
#include "app/scripted_player.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/foundation/global_define.h"

namespace app {
namespace {

constexpr int kServeWait = 90;  // frames for a bubble to hide after a serve

const engine::Transform* ActiveChild(const engine::Transform& parent, std::string_view name) {
  const engine::Transform* child = parent.Find(name);
  return child != nullptr && child->gameObject()->activeSelf() ? child : nullptr;
}

// The name of the food in the customer's shown bubble, or "".
std::string WishedFood(const engine::GameObject& customer) {
  const engine::Transform* bubble = ActiveChild(*customer.transform(), "WishBox");
  const engine::Transform* at = bubble != nullptr ? bubble->Find("FoodPosition") : nullptr;
  if (at == nullptr) return {};
  for (const engine::Transform* food : at->children()) {
    if (food->gameObject()->activeSelf() && food->gameObject()->name().starts_with("Food_"))
      return food->gameObject()->name();
  }
  return {};
}

// The icon shows that food grown to full size.
bool Holds(const engine::GameObject& icon, const std::string& food) {
  for (const engine::Transform* slot : icon.transform()->children()) {
    for (const engine::Transform* item : slot->children()) {
      if (item->gameObject()->activeSelf() && item->gameObject()->name() == food &&
          item->localScale() == engine::Vector3::One())
        return true;
    }
  }
  return false;
}

}  // namespace

bool PlayFoodTruck(ScriptedPlayer& p) {
  if (!p.WaitForScene(MinigameScene(game::CAR_TYPE::FOOD_TRUCK), kStepBudget)) return false;
  if (!p.StepUntil([&] { return p.Find("Icon_1") != nullptr && p.Find("TakeFoodPosition") != nullptr; },
                   kStepBudget))
    return false;
  p.Step(60);  // the scene uncovers
  bool dropped = false;
  const auto decorAsked = [&] { return p.LastLoadRequest() == game::GlobalDefine::PIMBLECAR_SCENE_DECOR; };
  return p.StepUntil(
      [&] {
        if (decorAsked()) return true;
        for (engine::GameObject* customer : p.FindAllStartingWith("Customer_")) {
          const std::string food = WishedFood(*customer);
          if (food.empty()) continue;
          for (engine::GameObject* icon : p.FindAllStartingWith("Icon_")) {
            if (!Holds(*icon, food)) continue;
            if (!dropped) {
              dropped = p.DragTo(*icon, customer->transform()->position(), 20);
            } else {
              p.Tap(*icon);
            }
            p.StepUntil([&] { return WishedFood(*customer).empty(); }, kServeWait);
            break;
          }
          break;
        }
        return decorAsked();
      },
      kStepBudget * 3);
}

}  // namespace app
