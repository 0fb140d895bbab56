#pragma once

// Shared by the ambulance tests: the shipped scene loaded for a character,
// and lookups by name.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/minigames/road_rescue/ambulance/game_manager_ambulance.h"
#include "game/presentation/scene_transition_manager.h"

namespace ambulance_test {

inline constexpr float kFrame = 1.0f / 60.0f;

inline engine::GameObject* FindByName(engine::Engine& engine, const std::string& name) {
  for (engine::GameObject* go : engine.world().AllObjects()) {
    if (go->name() == name && !go->pendingDestroy()) return go;
  }
  return nullptr;
}

template <typename T>
T* ComponentOf(engine::Engine& engine, const std::string& name) {
  engine::GameObject* go = FindByName(engine, name);
  return go != nullptr ? go->GetComponent<T>() : nullptr;
}

/// The engine on the shipped content with the ambulance's scene loaded and
/// uncovered for the character.
inline void LoadAmbulanceScene(engine::Engine& engine, game::CHARACTER_ENUM character) {
  ASSERT_NE(game::CSceneTransitionManager::Instance(), nullptr);
  engine.StepFrames(90, kFrame);  // the opening curtain
  game::GameManager* manager = game::GameManager::Instance();
  manager->CarType = game::CAR_TYPE::AMBULANCE;
  manager->RandomCharacter({character}, false);
  engine.scenes().LoadScene(game::GlobalDefine::PIMBLECAR_MINIGAME_AMBULANCE);
  engine.StepFrames(2, kFrame);
  ASSERT_EQ(engine.scenes().activeSceneName(), game::GlobalDefine::PIMBLECAR_MINIGAME_AMBULANCE);
  ASSERT_NE(game::GameManagerAmbulance::Instance(), nullptr);
}

}  // namespace ambulance_test
