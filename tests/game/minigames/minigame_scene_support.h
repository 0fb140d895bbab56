#pragma once

// Shared by the tests that play a minigame's shipped scene: the scene
// started for a character as a play from the menu starts it, and lookups
// by name.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/foundation/game_manager.h"
#include "game/presentation/scene_transition_manager.h"

namespace minigame_scene_test {

inline constexpr float kSceneFrame = 1.0f / 60.0f;

/// The live object of that name, or null.
inline engine::GameObject* FindByName(engine::Engine& engine, const std::string& name) {
  for (engine::GameObject* go : engine.world().AllObjects()) {
    if (go->name() == name && !go->pendingDestroy()) return go;
  }
  return nullptr;
}

/// Lets the opening curtain go (90 frames) and picks the car and the one
/// character to play, as the menu does before a minigame.
inline void ChooseForPlay(engine::Engine& engine, game::CAR_TYPE car, game::CHARACTER_ENUM character,
                          float frame = kSceneFrame) {
  ASSERT_NE(game::CSceneTransitionManager::Instance(), nullptr);
  engine.StepFrames(90, frame);  // the opening curtain
  game::GameManager* manager = game::GameManager::Instance();
  manager->CarType = car;
  manager->RandomCharacter({character}, false);
}

/// Loads the scene, steps `frames` and checks it became the active one.
inline void OpenScene(engine::Engine& engine, std::string_view scene, int frames, float frame = kSceneFrame) {
  engine.scenes().LoadScene(scene);
  engine.StepFrames(frames, frame);
  ASSERT_EQ(engine.scenes().activeSceneName(), scene);
}

/// A minigame's shipped scene started for the character and uncovered.
inline void StartMinigameScene(engine::Engine& engine, game::CAR_TYPE car, game::CHARACTER_ENUM character,
                               std::string_view scene, int frames = 30, float frame = kSceneFrame) {
  ASSERT_NO_FATAL_FAILURE(ChooseForPlay(engine, car, character, frame));
  OpenScene(engine, scene, frames, frame);
}

}  // namespace minigame_scene_test
