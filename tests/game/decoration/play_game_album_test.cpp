/*
 * Opens the album with one stored TANK picture and checks whether a touch on it starts the game
 * with that vehicle. An accepted touch requests the menu scene, sets the album flag and switches
 * the vehicle; a refused one does none of these.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "game/decoration/create_snap_shot.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "tests/game/decoration/album_test_support.h"

TEST(decoration, PictureTapPlaysItsVehicleAgainOnlyAsATapLeftOfTheLimitOnceTapsAreAllowed) {
  struct Case {
    const char* label;
    bool locked;   // taps not allowed yet
    float limitX;  // where the tap limit stands, relative to the slot
    float dragX;   // how far the finger moves before the release
    bool plays;
  };
  // The drags of 99 and 100 stand on either side of the bound: a release less than 100 units from
  // the press still counts as a tap.
  const Case cases[] = {
      {"tap", false, 400.0f, 0.0f, true},
      {"short drag", false, 400.0f, 99.0f, true},
      {"drag of 100", false, 400.0f, 100.0f, false},
      {"right of the limit", false, -10.0f, 0.0f, false},
      {"taps not allowed yet", true, 400.0f, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    game::GameManager* game = game::GameManager::Instance();
    game->p_IndexSnapshot = 1;
    game->p_EffectAlbum = false;
    // Differs from the stored TANK, so the last check can tell a switched vehicle from an
    // untouched one.
    game->CarType = game::CAR_TYPE::CRANE;
    album_test::WriteSnapShots(t.engine(), {album_test::Picture("TANK", "MIREL", 1, 1)});
    game::CreateSnapShot* album = album_test::OpenAlbum(t, album_test::Scene());
    ASSERT_NE(album, nullptr);
    album_test::Steps(t, 1.1f);
    album->p_IsAddPicture = !c.locked;
    engine::GameObject* slot = album_test::Find(t.engine(), "Slot_TANK_1");
    const engine::Vector3 at = slot->transform()->position();
    // With 400 the slot lies left of the limit; with -10 the limit is 10 units left of the slot,
    // so the same tap falls to its right.
    album_test::Find(t.engine(), "TapLimit")->transform()->set_position({at.x + c.limitX, at.y, 0});
    engine::InputSystem& input = album_test::Input();
    if (c.dragX == 0.0f) {
      input.TapWorld(at);
    } else {
      // Straight down, so the swipe does not turn the page.
      input.DragWorld(at, {at.x, at.y - c.dragX, 0}, 5);
    }
    album_test::Steps(t, 0.2f);
    EXPECT_EQ(t.engine().scenes().lastRequest() == game::GlobalDefine::PIMBLECAR_SCENE_MENU, c.plays);
    EXPECT_EQ(game->p_IsPlayGameAlbum, c.plays);
    EXPECT_EQ(game->CarType, c.plays ? game::CAR_TYPE::TANK : game::CAR_TYPE::CRANE);
  }
}
