/*
 * Plays the shipped decoration scene from start to photo with real taps instead of direct method
 * calls. It lets the engine start up, picks a jeep and NUVIK, loads the scene, and taps one button
 * from each part category. A tap on the photo button must then lead to a request for the album
 * scene and leave one record on disk, which is read back and compared with the chosen parts. Steps
 * have a fixed length, so the waits are counted in simulated time.
 */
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
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/track_entry.h"
#include "engine/storage/background_writer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/decoration/decor_manager.h"
#include "game/decoration/snap_shot_file.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/presentation/scene_transition_manager.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CAR_TYPE;
using game::CHARACTER_ENUM;

// Seconds per step, so 150 steps are 3 seconds, 75 are 1.5 and the limit of 400 is 8.
constexpr float kStep = 0.02f;

// Returns the first match and skips objects already marked for destruction, which may still be
// listed after a scene change. Inactive objects are found too, as the check on the hidden Wheel
// needs.
engine::GameObject* FindByName(engine::Engine& engine, const std::string& name) {
  for (engine::GameObject* go : engine.world().AllObjects()) {
    if (go->name() == name && !go->pendingDestroy()) return go;
  }
  return nullptr;
}

/// Where a tap lands on the object: the middle of a screen-space UI rect,
/// or the object's world position seen by the main camera.
engine::Vector2 ScreenPoint(const engine::GameObject& object) {
  // Corners 0 and 2 are diagonal, so their average is the centre: (100, 50) and (300, 150) give
  // (200, 100).
  if (const auto* rect = dynamic_cast<const engine::RectTransform*>(object.transform())) {
    const auto corners = rect->GetWorldCorners();
    return ((corners[0] + corners[2]) * 0.5f).xy();
  }
  return engine::Camera::main()->WorldToScreenPoint(object.transform()->position()).xy();
}

// Follows skeleton, state and track 0, and returns an empty text if one of them is absent, so a
// missing animation fails the comparison instead of crashing. The character itself must not be
// null.
std::string CurrentAnimation(engine::GameObject* character) {
  auto* skeleton = character->GetComponent<engine::SkeletonAnimation>();
  engine::AnimationState* state = skeleton != nullptr ? skeleton->state() : nullptr;
  const auto entry = state != nullptr ? state->GetCurrent(0) : nullptr;
  return entry ? entry->animationName() : std::string();
}

TEST(decoration, DecorSceneDecoratesTheJeepAndPhotographsItIntoTheAlbum) {
  // Declared before the engine so that it is destroyed after it; the folder has to exist for as
  // long as the engine may write there.
  testing_support::TempFolder data;
  engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
  engine::LogCapture log;
  ASSERT_NE(game::CSceneTransitionManager::Instance(), nullptr);
  engine.StepFrames(150, kStep);
  game::GameManager* gameManager = game::GameManager::Instance();
  gameManager->CarType = CAR_TYPE::JEEP;
  gameManager->CharacterName = CHARACTER_ENUM::NUVIK;
  engine.scenes().LoadScene(game::GlobalDefine::PIMBLECAR_SCENE_DECOR);
  engine.StepFrames(120, kStep);

  game::DecorManager* decor = game::DecorManager::ST_Instance();
  ASSERT_NE(decor, nullptr);
  EXPECT_EQ(game::DecorManager::ST_NamePimble(), "NUVIK");
  EXPECT_EQ(gameManager->p_IndexSnapshot, 0);
  EXPECT_FALSE(game::CSceneTransitionManager::Instance()->m_IsTransiting) << "the scene is uncovered";
  engine::GameObject* nuvik = FindByName(engine, "Pimble_NUVIK");
  ASSERT_NE(nuvik, nullptr);
  EXPECT_TRUE(nuvik->activeInHierarchy());

  engine::InputSystem& input = *engine::InputSystem::current();
  // Wheels of set 2, upper and lower part of set 1 and the first body: three categories, which
  // bring the count to 4 and start the cheer.
  for (const char* name : {"BtnDecor_2", "BtnDecor_3", "BtnDecor_6"}) {
    SCOPED_TRACE(name);
    engine::GameObject* button = FindByName(engine, name);
    ASSERT_NE(button, nullptr);
    input.Tap(ScreenPoint(*button));
    // The part flies in and pops before the next tap counts.
    engine.StepFrames(75, kStep);
  }
  EXPECT_EQ(decor->p_CountClick, 4);
  EXPECT_FALSE(decor->p_IsSave);
  EXPECT_EQ(CurrentAnimation(nuvik), "Decor_Mini_Fun");
  EXPECT_TRUE(FindByName(engine, "Wheel2")->activeSelf());
  EXPECT_FALSE(FindByName(engine, "Wheel")->activeSelf());

  engine::GameObject* photo = FindByName(engine, "BtnSaveCar");
  ASSERT_NE(photo, nullptr);
  input.Tap(ScreenPoint(*photo));
  // Waits for the request instead of a fixed time, and gives up after 400 steps so that a photo
  // that never finishes fails the next check.
  for (int i = 0; i < 400 && engine.scenes().lastRequest() != game::GlobalDefine::PIMBLECAR_SCENE_SNAPSHOT;
       ++i) {
    engine.writer().Flush();  // a disk that keeps up: the album waits for nothing
    engine.Step(kStep);
  }
  EXPECT_EQ(engine.scenes().lastRequest(), game::GlobalDefine::PIMBLECAR_SCENE_SNAPSHOT);

  // Loads the file from the data folder anew, so the record is proved to be on disk and not just
  // in memory.
  const game::SnapShotRead read = game::SnapShotFile(game::SnapShotFile::GetPath(data.path())).Load();
  ASSERT_EQ(read.snapShots.p_ListCarDecor.size(), 1u);
  const game::CarDecor& record = read.snapShots.p_ListCarDecor.front();
  EXPECT_EQ(record.NameCar, "JEEP");
  EXPECT_EQ(record.NameCharactor, "NUVIK");
  EXPECT_EQ(record.ID, 1);
  // Two wheels of set 2, the upper and lower part of set 1 and the first body.
  ASSERT_EQ(record.p_ListCarPartDecor.size(), 5u);
  EXPECT_EQ(record.p_ListCarPartDecor.front().PathMainBinary, "NUVIK_JEEP/Wheel_2");
  EXPECT_EQ(record.p_ListCarPartDecor.back().PathMainBinary, "NUVIK_JEEP/Body_1");

  // Any other error logged since the capture began fails the test, even if the checks above
  // passed. Messages that name the album scene are let through.
  for (const auto& r : log.records()) {
    if (r.level == engine::LogLevel::Error &&
        r.message.find("PimbleCar_SnapShotAllbum") == std::string::npos) {
      ADD_FAILURE() << r.message;
    }
  }
}

}  // namespace
