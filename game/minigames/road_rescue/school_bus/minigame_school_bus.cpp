#include "game/minigames/road_rescue/school_bus/minigame_school_bus.h"

#include "game/minigames/road_rescue/school_bus/bots_color_school_bus.h"

namespace game {

namespace {
MinigameRegistration<MinigameSchoolBus> g_instance;
}  // namespace

PIMBLE_REGISTER_COMPONENT(MinigameSchoolBus);

void MinigameSchoolBus::Reflect(engine::TypeBuilder<MinigameSchoolBus>& /*t*/) {}

MinigameSchoolBus* MinigameSchoolBus::Instane() { return g_instance.get(); }

void MinigameSchoolBus::Awake() {
  if (!g_instance.Register(*this)) return;
  // Runners of a visit left early must not hear this visit's request.
  BotsColorSchoolBus::OnMoveBack().Clear();
}

void MinigameSchoolBus::Start() { MinigameFinish::UncoverScene(); }

void MinigameSchoolBus::OnDestroy() { g_instance.Unregister(*this); }

void MinigameSchoolBus::Finish(STB_Loader* loader) { m_finish.Finish(loader, DecorLoad::Direct); }

}  // namespace game
