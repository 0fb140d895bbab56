/*
 * Runs the album scene on the game's shipped content, from the snapshot file on disk to the
 * request for the menu. Each test writes a snapshot file into a fresh writable folder, sets the
 * shared game state, loads the scene and steps the engine until the album reports that it is
 * built. The file and the state have to be in place before the load, because the scene starts from
 * them. One test follows a good picture through its arrival and a tap, the other feeds in a broken
 * file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/reflect/enum_info.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/file_io.h"
#include "game/decoration/create_snap_shot.h"
#include "game/decoration/scrolling_page.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "tests/game/decoration/album_test_support.h"

namespace {

using album_test::kStep;

/// The game's own content with a fresh writable folder.
class GameContent {
 public:
  GameContent()
      : engine_(
            std::make_unique<engine::Engine>(engine::EngineOptions{PIMBLE_CONTENT_DIR, data_.path(), 1})) {}
  engine::Engine& engine() { return *engine_; }
  // Runs whole steps until `seconds` is covered, so the time simulated can exceed it by part of a
  // step.
  void Steps(float seconds) {
    for (float t = 0; t < seconds; t += kStep) engine_->Step(kStep);
  }
  template <typename F>
  bool StepUntil(F done, float seconds) {
    // The condition is tested before each step and once more after the last, so a state already
    // reached costs no step and one reached on the final step still counts.
    for (float t = 0; t < seconds; t += kStep) {
      if (done()) return true;
      engine_->Step(kStep);
    }
    return done();
  }

 private:
  // Declared before the engine: the folder must exist when the constructor passes its path on, and
  // it is destroyed only after the engine is gone.
  testing_support::TempFolder data_;
  std::unique_ptr<engine::Engine> engine_;
};

/// One picture of `car` by `character` with the vehicle's shipped body image.
game::CarDecor ShippedPicture(const std::string& car, const std::string& character) {
  game::CarDecor picture;
  picture.NameCar = car;
  picture.NameCharactor = character;
  picture.ID = 1;
  game::CarPartDecor body;
  body.Position = {0.0f, -150.0f};
  body.Scale = {3.0f, 3.0f};
  body.SortingLayerName = "Default";
  body.SortingLayer = 5;
  // For "JEEP" and "NUVIK" this gives "NUVIK_JEEP/Body".
  body.PathMainBinary = character + "_" + car + "/Body";
  picture.p_ListCarPartDecor.push_back(body);
  return picture;
}

// Reports each error's message as a test failure of its own, so the output shows what was logged
// and not just a count.
std::size_t Errors(const engine::LogCapture& log) {
  std::size_t errors = 0;
  for (const auto& record : log.records()) {
    if (record.level != engine::LogLevel::Error) continue;
    ADD_FAILURE() << record.message;
    ++errors;
  }
  return errors;
}

}  // namespace

TEST(decoration, AlbumSceneOpensAtTheDecoratedPageWithThePicturePlacedAndATapAsksForTheMenu) {
  struct Case {
    const char* car;
    const char* character;
    int page;
    bool effect;  // arriving from a photo
  };
  for (const Case& c :
       {Case{"JEEP", "NUVIK", 0, true}, Case{"JEEP", "NUVIK", 0, false}, Case{"TANK", "MIREL", 1, true}}) {
    SCOPED_TRACE(std::string(c.car) + (c.effect ? " after a photo" : " from the menu"));
    engine::LogCapture log;
    GameContent game;
    album_test::WriteSnapShots(game.engine(), {ShippedPicture(c.car, c.character)});
    game::GameManager* state = game::GameManager::Instance();
    state->p_IndexSnapshot = c.page;
    state->p_EffectAlbum = c.effect;
    // Neither case uses this vehicle, so the check of CarType at the end can pass only if it was
    // changed along the way.
    state->CarType = game::CAR_TYPE::CRANE;
    game.engine().scenes().LoadScene(game::GlobalDefine::PIMBLECAR_SCENE_SNAPSHOT);
    game::CreateSnapShot* album = nullptr;
    // The album's instance is null until the scene is up, so it is fetched anew on each try. The
    // pointer is kept for the checks below.
    ASSERT_TRUE(game.StepUntil(
        [&] {
          album = game::CreateSnapShot::ST_Instance();
          return album != nullptr && album->IsBuilt();
        },
        5.0f));

    // The picture stands in the latest-picture slot of its page, its part
    // image loaded from the vehicle's bundle.
    const std::string slotName = "Slot_" + std::string(c.car) + "_1";
    engine::GameObject* slot = album_test::Find(game.engine(), slotName);
    ASSERT_NE(slot, nullptr);
    engine::Transform* picture = slot->transform()->Find(std::string(c.car) + "_1");
    ASSERT_NE(picture, nullptr);
    const engine::Transform* part = picture->Find("Car/CarPart_0");
    ASSERT_NE(part, nullptr);
    EXPECT_NE(part->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
    EXPECT_NE(picture->Find("Pimble"), nullptr);
    EXPECT_NE(picture->Find("TextPimble"), nullptr);
    EXPECT_FALSE(slot->transform()->Find("SlotArt/DotQuestion")->gameObject()->activeSelf());

    // The strip arrives at the page; after a photo the picture flies in and
    // taps come back only at the end of the flight.
    game.Steps(1.1f);
    // The strip's place is read from its first frame: for page 1, frame 0 must stand at the x of
    // p_ListPosCar[1].
    EXPECT_FLOAT_EQ(album->p_ListFrames[0]->transform()->position().x,
                    album->p_ListPosCar[static_cast<std::size_t>(c.page)]->position().x);
    // Without the flight the flag is already set by now; with it, the flag stays false until the
    // picture has landed.
    EXPECT_EQ(album->p_IsAddPicture, !c.effect);
    if (c.effect) {
      engine::InputSystem& input = album_test::Input();
      // A tap during the flight, which must not lead to a request for the menu.
      input.TapWorld(slot->transform()->position());
      game.Steps(0.2f);
      EXPECT_NE(game.engine().scenes().lastRequest(), game::GlobalDefine::PIMBLECAR_SCENE_MENU);
      // Waits for the end of the flight. Only then is scrolling expected to be on, and the tap
      // below to be accepted.
      ASSERT_TRUE(game.StepUntil([&] { return album->p_IsAddPicture; }, 3.5f));
      EXPECT_TRUE(game::ScrollingPage::ST_Instance()->p_IsScroll);
    }
    game.Steps(0.1f);
    album_test::Input().TapWorld(slot->transform()->position());
    // Looks at the scene request, not at the active scene, so the test need not wait for the menu
    // to load.
    EXPECT_TRUE(game.StepUntil(
        [&] { return game.engine().scenes().lastRequest() == game::GlobalDefine::PIMBLECAR_SCENE_MENU; },
        0.5f));
    // What the menu needs to pick that vehicle by itself.
    EXPECT_TRUE(state->p_IsPlayGameAlbum);
    // The enum's name is compared with the vehicle's text, which ties the tapped picture to the
    // vehicle passed on to the menu.
    EXPECT_EQ(engine::EnumName(state->CarType), c.car);
    EXPECT_EQ(Errors(log), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  }
}

TEST(decoration, AlbumSceneWithADamagedSnapShotFileStillUncoversWithTheBackButton) {
  engine::LogCapture log;
  GameContent game;
  game::GameManager::Instance()->p_EffectAlbum = false;
  const std::filesystem::path file = game::SnapShotFile::GetPath(game.engine().folders().writable());
  // The text breaks off as JSON right after the brace. It has to be at the path the game reads,
  // inside this engine's own writable folder.
  ASSERT_TRUE(engine::WriteFileAtomically(file, "{not json"));
  game.engine().scenes().LoadScene(game::GlobalDefine::PIMBLECAR_SCENE_SNAPSHOT);
  // IsBuilt() must become true even though there is no readable picture data; otherwise the scene
  // would never count as ready.
  ASSERT_TRUE(game.StepUntil(
      [&] {
        const game::CreateSnapShot* album = game::CreateSnapShot::ST_Instance();
        return album != nullptr && album->IsBuilt();
      },
      5.0f));
  EXPECT_EQ(album_test::Find(game.engine(), "JEEP_1"), nullptr);
  // The HUD shows BACK.
  game.Steps(0.1f);
  engine::GameObject* back = album_test::Find(game.engine(), "BACK");
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->activeInHierarchy());
  // A damaged file may not be logged as an error. Warnings are not checked here.
  EXPECT_EQ(Errors(log), 0u);
}
