#pragma once

// Shared by the ambulance tests: the shipped scene loaded for a character,
// and lookups by name.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/foundation/global_define.h"
#include "game/minigames/road_rescue/ambulance/game_manager_ambulance.h"
#include "tests/game/minigames/minigame_scene_support.h"

namespace ambulance_test {

inline constexpr float kFrame = 1.0f / 60.0f;

using minigame_scene_test::FindByName;

template <typename T>
T* ComponentOf(engine::Engine& engine, const std::string& name) {
  engine::GameObject* go = FindByName(engine, name);
  return go != nullptr ? go->GetComponent<T>() : nullptr;
}

/// The engine on the shipped content with the ambulance's scene loaded and
/// uncovered for the character.
inline void LoadAmbulanceScene(engine::Engine& engine, game::CHARACTER_ENUM character) {
  ASSERT_NO_FATAL_FAILURE(
      minigame_scene_test::StartMinigameScene(engine, game::CAR_TYPE::AMBULANCE, character,
                                              game::GlobalDefine::PIMBLECAR_MINIGAME_AMBULANCE, 2, kFrame));
  ASSERT_NE(game::GameManagerAmbulance::Instance(), nullptr);
}

}  // namespace ambulance_test
