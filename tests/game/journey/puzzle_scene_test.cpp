/*
 * Plays the puzzle scene of the content folder to its end for CAR_TYPE values 0 to 11, each on a
 * new engine with its own temporary data folder. The car is set in GameManager before the scene
 * loads; then injected drags carry the pieces onto their outlines while the engine steps.
 * PuzzleManager supplies the combo level and the expected minigame name, and the scene manager's
 * last request shows whether the puzzle finished. The captured log is scanned last, so it covers
 * the whole run.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
#include "game/journey/puzzle_manager.h"
#include "game/presentation/scene_transition_manager.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CAR_TYPE;

constexpr float kStep = 0.02f;

// Objects queued for destruction are still listed by the world, so they are skipped; the result is
// null when no other object has the name.
engine::GameObject* FindByName(engine::Engine& engine, const std::string& name) {
  for (engine::GameObject* go : engine.world().AllObjects()) {
    if (go->name() == name && !go->pendingDestroy()) return go;
  }
  return nullptr;
}

/// Pieces and their outlines paired by name: "Piece_X" goes to "Line_X".
std::vector<std::pair<engine::GameObject*, engine::GameObject*>> Pairs(engine::Engine& engine) {
  std::vector<std::pair<engine::GameObject*, engine::GameObject*>> out;
  for (engine::GameObject* go : engine.world().AllObjects()) {
    const std::string& name = go->name();
    if (name.rfind("Piece_", 0) != 0 || !go->activeInHierarchy()) continue;
    // The prefix has six characters, so "Piece_Door" looks for "Line_Door". A missing outline is
    // kept as null for the test to report with the piece's name.
    out.emplace_back(go, FindByName(engine, "Line_" + name.substr(6)));
  }
  return out;
}

TEST(journey, PuzzleSceneOfEveryVehicleAssemblesAndRequestsItsMinigame) {
  for (int value = 0; value < 12; ++value) {
    const auto car = static_cast<CAR_TYPE>(value);
    SCOPED_TRACE(value);
    testing_support::TempFolder data;
    engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
    engine::LogCapture log;
    // The overlay exists from the earlier scenes and has opened.
    ASSERT_NE(game::CSceneTransitionManager::Instance(), nullptr);
    engine.StepFrames(150, kStep);
    game::GameManager::Instance()->CarType = car;
    engine.scenes().LoadScene(game::GlobalDefine::PIMBLECAR_SCENE_PUZZLE);
    engine.StepFrames(120, kStep);

    engine::InputSystem& input = *engine::InputSystem::current();
    input.set_worldToScreen(
        [](engine::Vector3 world) { return engine::Camera::main()->WorldToScreenPoint(world).xy(); });
    const auto pairs = Pairs(engine);
    int combo = 0;
    EXPECT_EQ(pairs.size(), 5u);
    for (const auto& [piece, outline] : pairs) {
      ASSERT_NE(outline, nullptr) << piece->name();
      input.DragWorld(piece->transform()->position(), outline->transform()->position(), 10);
      engine.StepFrames(12, kStep);
      combo = game::PuzzleManager::Instance()->m_levelSoundPuzzle;
      // The combo was sampled 12 steps after the drag was queued, enough for its 10 frames; these
      // 48 steps (0.96 s) pass before the next piece.
      engine.StepFrames(48, kStep);
    }
    EXPECT_EQ(combo, 5);
    // The minigame scenes come later: the request is what the puzzle owes.
    const std::string_view minigame = game::PuzzleManager::MinigameScene(car);
    // Waits at most 600 steps, 12 seconds of game time, and stops at the first matching request.
    for (int i = 0; i < 600 && engine.scenes().lastRequest() != minigame; ++i) engine.Step(kStep);
    EXPECT_EQ(engine.scenes().lastRequest(), minigame);
    // The minigame scenes come later: only their missing files may complain.
    std::size_t errors = 0;
    for (const auto& record : log.records()) {
      if (record.level == engine::LogLevel::Error && record.message.find("not found") == std::string::npos) {
        ADD_FAILURE() << record.message;
        ++errors;
      }
    }
    EXPECT_EQ(errors, 0u);
  }
}

}  // namespace
