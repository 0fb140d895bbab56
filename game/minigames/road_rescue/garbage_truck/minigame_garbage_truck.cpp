/*
 * Keeps the scene's manager reachable through one registration, made in Awake and given up in
 * OnDestroy, and passes the win on to MinigameFinish.
 */
#include "game/minigames/road_rescue/garbage_truck/minigame_garbage_truck.h"

namespace game {

namespace {
MinigameRegistration<MinigameGarbageTruck> g_instance;
}  // namespace

PIMBLE_REGISTER_COMPONENT(MinigameGarbageTruck);

void MinigameGarbageTruck::Reflect(engine::TypeBuilder<MinigameGarbageTruck>& /*t*/) {}

MinigameGarbageTruck* MinigameGarbageTruck::Instance() { return g_instance.get(); }

void MinigameGarbageTruck::Awake() { g_instance.Register(*this); }

void MinigameGarbageTruck::Start() { MinigameFinish::UncoverScene(); }

void MinigameGarbageTruck::OnDestroy() { g_instance.Unregister(*this); }

// The null stands for the absent storyboard loader, so the fade is what leads out of the scene.
void MinigameGarbageTruck::Finish() { m_finish.Finish(nullptr, DecorLoad::Fade); }

}  // namespace game
