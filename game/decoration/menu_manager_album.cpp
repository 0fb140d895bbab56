/*
 * Keeps the album's page buttons in step with the page in view, starting from the page stored in
 * GameManager and taking the former page from CreateSnapShot on each tap.
 */
#include "game/decoration/menu_manager_album.h"

#include "engine/core/static_state.h"
#include "game/decoration/create_snap_shot.h"
#include "game/foundation/game_manager.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(MenuManagerAlbum);

namespace {
engine::Static<engine::Ref<MenuManagerAlbum>> g_instance{};
}  // namespace

void MenuManagerAlbum::Reflect(engine::TypeBuilder<MenuManagerAlbum>& t) {
  t.Field("p_ListBtn", &MenuManagerAlbum::p_ListBtn, "the page buttons in page order")
      .Field("p_Index", &MenuManagerAlbum::p_Index, "highlighted page");
}

MenuManagerAlbum* MenuManagerAlbum::ST_Instance() { return g_instance.get().get(); }

void MenuManagerAlbum::Awake() {
  // The first live instance keeps the role; a later one leaves it alone, and OnDestroy clears it
  // only for its holder.
  if (ST_Instance() == nullptr) g_instance = engine::Ref<MenuManagerAlbum>(this);
}

void MenuManagerAlbum::OnDestroy() {
  p_ListBtn.clear();
  if (ST_Instance() == this) g_instance = engine::Ref<MenuManagerAlbum>();
}

void MenuManagerAlbum::Start() {
  p_Index = GameManager::Instance()->p_IndexSnapshot;
  // A stored index of -1 falls back to the first page.
  if (p_Index == -1) p_Index = 0;
  InitBtnClick(p_Index);
}

ButtonItem* MenuManagerAlbum::ButtonAt(int page) const {
  if (page < 0 || static_cast<std::size_t>(page) >= p_ListBtn.size()) return nullptr;
  return p_ListBtn[static_cast<std::size_t>(page)].get();
}

void MenuManagerAlbum::InitBtnClick(int page) {
  if (ButtonItem* button = ButtonAt(page)) button->ZoomBtnChoose(button->ChooseScale());
}

void MenuManagerAlbum::DefaultBtnClick(int page) {
  if (ButtonItem* button = ButtonAt(page)) button->DefaultBtn();
}

void MenuManagerAlbum::OnClick(int page, CAR_TYPE car) {
  CreateSnapShot* album = CreateSnapShot::ST_Instance();
  if (album == nullptr) return;
  // The former page must be read before the album's index is overwritten below, or the wrong
  // button would be reset. This method does not itself highlight the new button.
  p_Index = album->p_Index;
  DefaultBtnClick(p_Index);
  album->OnclickCar(car, page);
  album->p_Index = page;
}

}  // namespace game
