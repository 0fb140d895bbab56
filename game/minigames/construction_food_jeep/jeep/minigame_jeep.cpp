/*
 * Keeps one shared slot for the scene's manager: Awake enters the component, OnDestroy takes it
 * out, and Instance reads whatever the slot holds, so the manager is reachable between those two
 * calls.
 */
#include "game/minigames/construction_food_jeep/jeep/minigame_jeep.h"

#include "game/minigames/kit/minigame_play_flow.h"

namespace game {

namespace {
MinigameRegistration<MinigameJeep> g_instance;
}  // namespace

PIMBLE_REGISTER_COMPONENT(MinigameJeep);

void MinigameJeep::Reflect(engine::TypeBuilder<MinigameJeep>& /*t*/) {}

MinigameJeep* MinigameJeep::Instance() { return g_instance.get(); }

void MinigameJeep::Awake() { g_instance.Register(*this); }

void MinigameJeep::Start() { MinigameFinish::UncoverScene(); }

void MinigameJeep::OnDestroy() { g_instance.Unregister(*this); }

}  // namespace game
