#pragma once

// Shared by the school bus tests: the shipped scene loaded for a character,
// lookups by name, and pointer gestures through the main camera.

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
#include "game/minigames/road_rescue/school_bus/minigame_school_bus.h"
#include "game/minigames/road_rescue/school_bus/school_bus_car.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_school_bus.h"
#include "tests/game/minigames/minigame_scene_support.h"
#include "tests/support/engine_fixture.h"

namespace school_bus_test {

inline constexpr float kFrame = 1.0f / 60.0f;

/// The shipped scene for a character, uncovered.
struct BusScene {
  void Load(game::CHARACTER_ENUM character = game::CHARACTER_ENUM::TANSU) {
    ASSERT_NO_FATAL_FAILURE(
        minigame_scene_test::StartMinigameScene(engine_, game::CAR_TYPE::SCHOOL_BUS, character,
                                                game::GlobalDefine::PIMBLECAR_MINIGAME_SCHOOLBUS, 2, kFrame));
    bus_ = game::SchoolBusCar::ST_Instance();
    road_ = game::MoveBG_SchoolBus::ST_Instance();
    ASSERT_NE(bus_, nullptr);
    ASSERT_NE(road_, nullptr);
  }
  /// Straight into the road block: the bus-stop group gone, the runners out.
  void StartRoadBlock() {
    Find("Group0")->SetActive(false);
    road_->p_IsItem = 2;
    road_->m_ObjItem = engine::Ref<engine::GameObject>(Find("Group1"));
    Find("Group1")->SetActive(true);
    Seconds(4.2f);  // the runners reach their posts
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

  engine::LogCapture log_;
  testing_support::TempFolder data_;
  engine::Engine engine_{{PIMBLE_CONTENT_DIR, data_.path(), 1}};
  game::SchoolBusCar* bus_ = nullptr;
  game::MoveBG_SchoolBus* road_ = nullptr;
};

}  // namespace school_bus_test
