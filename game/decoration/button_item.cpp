/*
 * Passes a tap on to the album's menu and shows the button as chosen or normal by scaling and
 * tinting it. OnClickItem enlarges the button itself before it tells the menu which page and
 * vehicle were picked; DefaultBtn undoes the look.
 */
#include "game/decoration/button_item.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "game/decoration/create_snap_shot.h"
#include "game/decoration/menu_manager_album.h"
#include "game/decoration/scrolling_page.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(ButtonItem);

void ButtonItem::Reflect(engine::TypeBuilder<ButtonItem>& t) {
  t.Field("p_TypeCar", &ButtonItem::p_TypeCar, "the page's vehicle")
      .Field("p_IndexItem", &ButtonItem::p_IndexItem, "the page")
      .Field("p_SizeBtn", &ButtonItem::p_SizeBtn, "normal scale")
      .Field("p_ScaleBtnChooseRatio", &ButtonItem::p_ScaleBtnChooseRatio,
             "per-axis factor of the chosen scale")
      .Field("p_ColorBtnChoose", &ButtonItem::p_ColorBtnChoose, "chosen colour; default (74, 80, 207)")
      .Method("OnClickItem", &ButtonItem::OnClickItem)
      .Method("DefaultBtn", &ButtonItem::DefaultBtn)
      .Method("MoveUp", &ButtonItem::MoveUp)
      .Method("MoveBottom", &ButtonItem::MoveBottom);
}

// Replaces whatever p_ColorBtn held before the start; unlike p_ColorBtnChoose it is not a
// reflected field.
void ButtonItem::Start() { p_ColorBtn = Color8(199.0f, 120.0f, 35.0f); }

// With a p_SizeBtn of (2, 2, 1) and a ratio of (1.5, 1.25) the result is (3, 2.5, 1); the z of
// p_SizeBtn is not used.
engine::Vector3 ButtonItem::ChooseScale() const {
  return {p_SizeBtn.x * p_ScaleBtnChooseRatio.x, p_SizeBtn.y * p_ScaleBtnChooseRatio.y, 1.0f};
}

void ButtonItem::OnClickItem() {
  CreateSnapShot* album = CreateSnapShot::ST_Instance();
  // Does nothing while the album does not allow a page change, or when this button's page is
  // already the current one.
  if (album == nullptr || !album->p_IsChangePage || p_IndexItem == album->p_Index) return;
  // Scrolling is switched off before the menu is told of the new page.
  if (ScrollingPage* scrolling = ScrollingPage::ST_Instance()) scrolling->p_IsScroll = false;
  ZoomBtnChoose(ChooseScale());
  if (MenuManagerAlbum* menu = MenuManagerAlbum::ST_Instance()) menu->OnClick(p_IndexItem, p_TypeCar);
}

void ButtonItem::ZoomBtnChoose(engine::Vector3 scale) {
  engine::tween::Scale(transform(), scale, kZoomSeconds);
  // The colour changes at once, while the scale takes kZoomSeconds to arrive.
  Tint(p_ColorBtnChoose);
}

void ButtonItem::DefaultBtn() {
  engine::tween::Scale(transform(), p_SizeBtn, kZoomSeconds);
  Tint(p_ColorBtn);
}

void ButtonItem::Tint(engine::Color color) {
  // An object without an Image is still scaled but gets no colour.
  if (auto* image = gameObject()->GetComponent<engine::Image>()) image->set_color(color);
}

}  // namespace game
