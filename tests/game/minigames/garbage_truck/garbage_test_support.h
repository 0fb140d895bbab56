#pragma once

// Shared by the garbage truck tests: the shipped scene loaded for a
// character, with a drag gesture on top of the shared rig's pointer.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/minigames/road_rescue/garbage_truck/garbage_car.h"
#include "tests/game/minigames/shipped_scene_rig.h"

namespace garbage_test {

inline constexpr float kFrame = minigame_scene_test::kSceneFrame;

/// The shipped scene for a character, uncovered.
struct GarbageScene : minigame_scene_test::ShippedSceneRig {
  void Load(game::CHARACTER_ENUM character = game::CHARACTER_ENUM::NUVIK) {
    ASSERT_NO_FATAL_FAILURE(
        Start(game::CAR_TYPE::GARBAGE_TRUCK, character, game::GlobalDefine::PIMBLECAR_MINIGAME_GARBAGETRUCK));
    truck_ = game::Garbage_Car::ST_Instance();
    ASSERT_NE(truck_, nullptr);
  }
  /// Grabs `object` where it stands, drags it to `to` and lets go there.
  void Drag(engine::GameObject& object, engine::Vector3 to) {
    const engine::Vector3 from = object.transform()->position();
    PressAt(from);
    MoveTo({(from.x + to.x) / 2, (from.y + to.y) / 2, 0});
    MoveTo(to);
    ReleaseAt(to);
  }

  game::Garbage_Car* truck_ = nullptr;
};

}  // namespace garbage_test
