/*
 * Maps a vehicle to the function that plays its minigame and to the name of the scene it takes
 * place in.
 */
#include "app/minigame_players.h"

#include <cstddef>

#include "game/foundation/global_define.h"

namespace app {

MinigamePlayer MinigamePlayerFor(game::CAR_TYPE car) {
  switch (car) {
    case game::CAR_TYPE::JEEP:
      return PlayJeep;
    case game::CAR_TYPE::FIRE_TRUCK:
      return PlayFireTruck;
    case game::CAR_TYPE::POLICE_CAR:
      return PlayPolice;
    case game::CAR_TYPE::AGITATOR_TRUCK:
      return PlayAgitator;
    case game::CAR_TYPE::TANK:
      return PlayTank;
    case game::CAR_TYPE::EXCAVATOR:
      return PlayExcavator;
    case game::CAR_TYPE::CRANE:
      return PlayCrane;
    case game::CAR_TYPE::STEAMROLLER:
      return PlaySteamroller;
    case game::CAR_TYPE::AMBULANCE:
      return PlayAmbulance;
    case game::CAR_TYPE::SCHOOL_BUS:
      return PlaySchoolBus;
    case game::CAR_TYPE::FOOD_TRUCK:
      return PlayFoodTruck;
    case game::CAR_TYPE::GARBAGE_TRUCK:
      return PlayGarbageTruck;
    // A vehicle without a case yields null, so callers must test the result before calling it.
    default:
      return nullptr;
  }
}

std::string MinigameScene(game::CAR_TYPE car) {
  // The enum value is used directly as the table index, so the order of kMinigameScenes has to
  // match CAR_TYPE and `car` must lie within the table.
  return std::string(game::GlobalDefine::kMinigameScenes[static_cast<std::size_t>(car)]);
}

}  // namespace app
