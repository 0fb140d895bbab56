#include "game/minigames/construction_food_jeep/food_truck/minigame_food_truck.h"

#include "game/foundation/game_manager.h"
#include "game/minigames/construction_food_jeep/food_truck/food.h"
#include "game/minigames/kit/character.h"
#include "game/minigames/kit/minigame_play_flow.h"

namespace game {

namespace {
MinigameRegistration<MinigameFoodTruck> g_instance;
}  // namespace

PIMBLE_REGISTER_COMPONENT(MinigameFoodTruck);
PIMBLE_REGISTER_COMPONENT(Food);

MinigameFoodTruck* MinigameFoodTruck::Instance() { return g_instance.get(); }

void MinigameFoodTruck::Awake() {
  if (!g_instance.Register(*this)) return;
  GameManager::Instance()->CarType = CAR_TYPE::FOOD_TRUCK;
}

void MinigameFoodTruck::OnDestroy() { g_instance.Unregister(*this); }

Character* MinigameFoodTruck::GetTopOfQueue() const {
  return m_queue.empty() ? nullptr : m_queue.front().get();
}

void MinigameFoodTruck::OnClickFoodIcon(FOOD_TYPE /*foodType*/, TouchingIcon& /*icon*/) {
  // The customers' wishes and the serve come with the queue.
}

}  // namespace game
