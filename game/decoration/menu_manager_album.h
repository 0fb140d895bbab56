#pragma once

// MenuManagerAlbum: the album's side menu of twelve page buttons, in page
// order. It highlights the button of the page in view and forwards a
// button's tap to the album.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/decoration/button_item.h"
#include "game/foundation/enum_collection.h"

namespace game {

class MenuManagerAlbum : public engine::Component {
 public:
  /// The side menu of the current scene; null without one.
  static MenuManagerAlbum* ST_Instance();

  std::vector<engine::Ref<ButtonItem>> p_ListBtn;  ///< the page buttons in page order
  int p_Index = 0;                                 ///< highlighted page

  /// Highlights the page's button (when there is one).
  void InitBtnClick(int page);
  /// Returns the page's button (when there is one) to normal.
  void DefaultBtnClick(int page);
  /// A button's tap: the former page's button returns to normal and the
  /// album moves to `page`.
  void OnClick(int page, CAR_TYPE car);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<MenuManagerAlbum>& t);

 private:
  ButtonItem* ButtonAt(int page) const;
};

}  // namespace game
