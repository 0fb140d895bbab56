/*
 * Drives the street as one unit: the scroll speed is written into the road line's texture
 * component, and the spawners are paused or resumed along with it. Awake enters the component in
 * g_instance, through which the roadside items find p_camUtils, and OnDestroy takes it out again.
 * The m_frozen flag links Freeze to Start, so the two may run in either order.
 */
#include "game/minigames/road_rescue/street/environment_manager.h"

#include "game/foundation/camera_utils.h"
#include "game/minigames/kit/minigame_play_flow.h"
#include "game/minigames/road_rescue/street/animated_texture.h"
#include "game/minigames/road_rescue/street/object_spawner.h"

namespace game {

namespace {
MinigameRegistration<EnvironmentManager> g_instance;
}  // namespace

PIMBLE_REGISTER_COMPONENT(EnvironmentManager);

void EnvironmentManager::Reflect(engine::TypeBuilder<EnvironmentManager>& t) {
  t.Field("p_camUtils", &EnvironmentManager::p_camUtils, "gives the view width the items measure against")
      .Field("p_streetLine", &EnvironmentManager::p_streetLine, "the scrolling road line")
      .Field("p_scrollSpeed", &EnvironmentManager::p_scrollSpeed, "texture units per second along x")
      .Field("p_spawners", &EnvironmentManager::p_spawners, "the rows of roadside objects")
      .Method("Freeze", &EnvironmentManager::Freeze)
      .Method("Resume", &EnvironmentManager::Resume);
}

EnvironmentManager* EnvironmentManager::Instance() { return g_instance.get(); }

void EnvironmentManager::Awake() { g_instance.Register(*this); }

// A street frozen before its own start (the tank's manager may start first)
// stays frozen until it is resumed.
void EnvironmentManager::Start() {
  if (!m_frozen) ScrollLine(p_scrollSpeed);
}

void EnvironmentManager::OnDestroy() {
  p_streetLine = {};
  p_spawners.clear();
  g_instance.Unregister(*this);
}

void EnvironmentManager::ScrollLine(float speed) {
  if (p_streetLine) p_streetLine->speed = {speed, 0.0f};
}

void EnvironmentManager::Freeze() {
  m_frozen = true;
  ScrollLine(0.0f);
  for (const auto& spawner : p_spawners) {
    if (!spawner) continue;
    if (spawner->IsInitFinish()) {
      spawner->Pause();
    } else {
      // Pause reaches items through the spawner's pool, and init() fills that pool, so pausing now
      // would leave the items placed in the scene moving. The callback holds its own Ref and tests
      // it before use.
      engine::Ref<ObjectSpawner> later = spawner;
      spawner->OnInitFinish = [later] {
        if (later) later->Pause();
      };
    }
  }
}

void EnvironmentManager::Resume() {
  m_frozen = false;
  ScrollLine(p_scrollSpeed);
  for (const auto& spawner : p_spawners) {
    if (spawner) spawner->Resume();
  }
}

}  // namespace game
