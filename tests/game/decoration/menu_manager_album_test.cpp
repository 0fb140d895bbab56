/*
 * Checks how the album's side menu and its pages keep in step. Tests open an album scene and
 * either tap a page button or call the menu directly, then compare the album's index, the button's
 * look and the position of the page frame. The album takes the new index first, and the menu
 * follows once the move is over.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/decoration/button_item.h"
#include "game/decoration/create_snap_shot.h"
#include "game/decoration/menu_manager_album.h"
#include "game/foundation/game_manager.h"
#include "tests/game/decoration/album_test_support.h"

namespace {

// ExpectChosen compares colours exactly, so both are built with the button's own Color8 and not
// from rounded floats.
constexpr engine::Color kNormal = game::ButtonItem::Color8(199.0f, 120.0f, 35.0f);
constexpr engine::Color kChosen = game::ButtonItem::Color8(74.0f, 80.0f, 207.0f);

// Null when the object or its ButtonItem is missing. ExpectChosen and TapButton do not check for
// that, so the car must have a page in the scene.
game::ButtonItem* Button(testing_support::TestEngine& t, const std::string& car) {
  engine::GameObject* go = album_test::Find(t.engine(), "BtnPage_" + car);
  return go != nullptr ? go->GetComponent<game::ButtonItem>() : nullptr;
}

void ExpectChosen(game::ButtonItem* button, bool chosen) {
  const float scale = chosen ? 1.25f : 1.0f;
  EXPECT_NEAR(button->transform()->localScale().x, scale, 1e-4f);
  EXPECT_EQ(button->gameObject()->GetComponent<engine::Image>()->color(), chosen ? kChosen : kNormal);
}

// The button's position is used as the screen point as it is, without a camera conversion.
void TapButton(game::ButtonItem* button) { album_test::Input().Tap(button->transform()->position().xy()); }

}  // namespace

TEST(decoration, SideMenuHighlightsTheOpeningPageAndMovesToATappedOne) {
  testing_support::TestEngine t;
  // Page 1 is the tank, so its button must be highlighted on opening without a tap.
  game::GameManager::Instance()->p_IndexSnapshot = 1;
  game::GameManager::Instance()->p_EffectAlbum = false;
  game::CreateSnapShot* album = album_test::OpenAlbum(t, album_test::Scene());
  ASSERT_NE(album, nullptr);
  album_test::Steps(t, 1.2f);
  ExpectChosen(Button(t, "TANK"), true);
  ExpectChosen(Button(t, "JEEP"), false);

  // The current page's button does nothing.
  TapButton(Button(t, "TANK"));
  album_test::Steps(t, 0.1f);
  EXPECT_EQ(album->p_Index, 1);
  EXPECT_FALSE(album->p_AudioScroll->isPlaying());

  TapButton(Button(t, "CRANE"));
  album_test::Steps(t, 0.1f);
  EXPECT_EQ(album->p_Index, 2);
  // Shortly after the tap the album is already on page 2 while the menu still holds 1. The
  // highlight changes later, which is why the button looks are checked after more steps.
  EXPECT_EQ(game::MenuManagerAlbum::ST_Instance()->p_Index, 1);
  EXPECT_TRUE(album->p_AudioScroll->isPlaying());
  album_test::Steps(t, 1.0f);
  ExpectChosen(Button(t, "TANK"), false);
  // The frame must come to rest exactly on the anchor of page 2, the crane.
  EXPECT_FLOAT_EQ(album->p_ListFrames[0]->transform()->position().x, album->p_ListPosCar[2]->position().x);
  ExpectChosen(Button(t, "CRANE"), true);
  EXPECT_TRUE(album->p_IsAddPicture);
}

TEST(decoration, SideMenuWithoutButtonsOrPagesStillMovesSafely) {
  // A side menu of fewer buttons than pages, and a page without an anchor.
  testing_support::TestEngine t;
  game::GameManager::Instance()->p_EffectAlbum = false;
  game::CreateSnapShot* album = album_test::OpenAlbum(t, album_test::Scene());
  ASSERT_NE(album, nullptr);
  game::MenuManagerAlbum* menu = game::MenuManagerAlbum::ST_Instance();
  // One button is left for several pages, so the calls with 5 and -1 both fall outside the list
  // and must be ignored.
  menu->p_ListBtn.resize(1);
  menu->InitBtnClick(5);
  menu->DefaultBtnClick(-1);
  album->p_ListPosCar.clear();
  // Without anchors, scrolling to page 3 has no target and the index stays 0. The menu click on
  // page 2 below still changes the index.
  album->ScrPage(3);
  EXPECT_EQ(album->p_Index, 0);
  menu->OnClick(2, game::CAR_TYPE::CRANE);
  album_test::Steps(t, 0.2f);
  EXPECT_EQ(album->p_Index, 2);
}
