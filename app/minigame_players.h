#pragma once

// The minigames the scripted player can play. Each player waits for its
// scene, plays it as a child would up to the win and returns whether it
// got there; the road then waits for the decoration. One file per
// minigame under app/minigames/.

#include <string>

#include "game/foundation/enum_collection.h"

namespace app {

class ScriptedPlayer;

using MinigamePlayer = bool (*)(ScriptedPlayer&);

/// The player of that vehicle's minigame, or null while it has none.
MinigamePlayer MinigamePlayerFor(game::CAR_TYPE car);

/// The name of the vehicle's minigame scene.
std::string MinigameScene(game::CAR_TYPE car);

bool PlayJeep(ScriptedPlayer& p);
bool PlayFireTruck(ScriptedPlayer& p);
bool PlayPolice(ScriptedPlayer& p);
bool PlayAgitator(ScriptedPlayer& p);
bool PlayTank(ScriptedPlayer& p);
bool PlayExcavator(ScriptedPlayer& p);
bool PlayCrane(ScriptedPlayer& p);
bool PlaySteamroller(ScriptedPlayer& p);
bool PlayAmbulance(ScriptedPlayer& p);
bool PlaySchoolBus(ScriptedPlayer& p);
bool PlayFoodTruck(ScriptedPlayer& p);
bool PlayAmbulance(ScriptedPlayer& p);
bool PlaySchoolBus(ScriptedPlayer& p);
bool PlayGarbageTruck(ScriptedPlayer& p);

}  // namespace app
