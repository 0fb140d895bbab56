#pragma once

// Shared by the school bus tests: the shipped scene loaded for a character
// on the shared rig, and a start straight into the road block.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/minigames/road_rescue/school_bus/minigame_school_bus.h"
#include "game/minigames/road_rescue/school_bus/school_bus_car.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_school_bus.h"
#include "tests/game/minigames/shipped_scene_rig.h"

namespace school_bus_test {

inline constexpr float kFrame = minigame_scene_test::kSceneFrame;

/// The shipped scene for a character, uncovered.
struct BusScene : minigame_scene_test::ShippedSceneRig {
  void Load(game::CHARACTER_ENUM character = game::CHARACTER_ENUM::TANSU) {
    ASSERT_NO_FATAL_FAILURE(
        Start(game::CAR_TYPE::SCHOOL_BUS, character, game::GlobalDefine::PIMBLECAR_MINIGAME_SCHOOLBUS));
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

  game::SchoolBusCar* bus_ = nullptr;
  game::MoveBG_SchoolBus* road_ = nullptr;
};

}  // namespace school_bus_test
