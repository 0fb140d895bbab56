#pragma once

// Shared by the garbage truck tests: the shipped scene loaded for a
// character, lookups by name, and pointer gestures through the main camera.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/minigames/road_rescue/garbage_truck/garbage_car.h"
#include "tests/game/minigames/minigame_scene_support.h"
#include "tests/support/engine_fixture.h"

namespace garbage_test {

inline constexpr float kFrame = 1.0f / 60.0f;

/// The shipped scene for a character, uncovered.
struct GarbageScene {
  void Load(game::CHARACTER_ENUM character = game::CHARACTER_ENUM::NUVIK) {
    ASSERT_NO_FATAL_FAILURE(minigame_scene_test::StartMinigameScene(
        engine_, game::CAR_TYPE::GARBAGE_TRUCK, character,
        game::GlobalDefine::PIMBLECAR_MINIGAME_GARBAGETRUCK, 2, kFrame));
    truck_ = game::Garbage_Car::ST_Instance();
    ASSERT_NE(truck_, nullptr);
  }
  void Seconds(float s) { engine_.StepFrames(static_cast<int>(s * 60.0f + 0.5f), kFrame); }
  engine::GameObject* Find(const std::string& name) { return minigame_scene_test::FindByName(engine_, name); }
  engine::Vector2 Screen(engine::Vector3 world) {
    return engine::Camera::main()->WorldToScreenPoint(world).xy();
  }
  void PressAt(engine::Vector3 world) {
    engine::InputSystem::current()->Press(Screen(world));
    engine_.Step(kFrame);
  }
  void MoveTo(engine::Vector3 world) {
    engine::InputSystem::current()->Move(Screen(world));
    engine_.Step(kFrame);
  }
  void ReleaseAt(engine::Vector3 world) {
    engine::InputSystem::current()->Release(Screen(world));
    engine_.Step(kFrame);
  }
  /// Grabs `object` where it stands, drags it to `to` and lets go there.
  void Drag(engine::GameObject& object, engine::Vector3 to) {
    const engine::Vector3 from = object.transform()->position();
    PressAt(from);
    MoveTo({(from.x + to.x) / 2, (from.y + to.y) / 2, 0});
    MoveTo(to);
    ReleaseAt(to);
  }

  engine::LogCapture log_;
  testing_support::TempFolder data_;
  engine::Engine engine_{{PIMBLE_CONTENT_DIR, data_.path(), 1}};
  game::Garbage_Car* truck_ = nullptr;
};

}  // namespace garbage_test
