#pragma once

// A minigame's shipped scene on a fresh save folder with the log captured,
// played through pointer gestures on the main camera. Minigame test rigs
// derive from it and add what their own scene needs.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "game/foundation/game_manager.h"
#include "tests/game/minigames/minigame_scene_support.h"
#include "tests/support/engine_fixture.h"

namespace minigame_scene_test {

struct ShippedSceneRig {
  /// The minigame's scene started for the character, `frames` frames
  /// stepped after the load.
  void Start(game::CAR_TYPE car, game::CHARACTER_ENUM character, std::string_view scene, int frames = 2) {
    StartMinigameScene(engine_, car, character, scene, frames, kSceneFrame);
  }
  void Seconds(float s) { engine_.StepFrames(static_cast<int>(s * 60.0f + 0.5f), kSceneFrame); }
  engine::GameObject* Find(const std::string& name) { return FindByName(engine_, name); }
  engine::Vector2 Screen(engine::Vector3 world) {
    return engine::Camera::main()->WorldToScreenPoint(world).xy();
  }
  void PressAt(engine::Vector3 world) {
    engine::InputSystem::current()->Press(Screen(world));
    engine_.Step(kSceneFrame);
  }
  void MoveTo(engine::Vector3 world) {
    engine::InputSystem::current()->Move(Screen(world));
    engine_.Step(kSceneFrame);
  }
  void ReleaseAt(engine::Vector3 world) {
    engine::InputSystem::current()->Release(Screen(world));
    engine_.Step(kSceneFrame);
  }
  /// Steps until the scene asks for `scene`, at most `frames` frames; then
  /// checks that it did and that the whole run logged no error.
  void ExpectHandOverWithoutErrors(std::string_view scene, int frames) {
    for (int i = 0; i < frames && engine_.scenes().lastRequest() != scene; ++i) engine_.Step(kSceneFrame);
    EXPECT_EQ(engine_.scenes().lastRequest(), scene);
    for (const auto& entry : log_.records()) {
      EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }
  }

  engine::LogCapture log_;
  testing_support::TempFolder data_;
  engine::Engine engine_{{PIMBLE_CONTENT_DIR, data_.path(), 1}};
};

}  // namespace minigame_scene_test
