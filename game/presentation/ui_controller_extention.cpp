/*
 * Picks a layout variant by screen ratio once, in Awake, and switches the other variants off;
 * unset ones are skipped.
 */
#include "game/presentation/ui_controller_extention.h"

#include "game/presentation/screen_ratio.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(UIControllerExtention);

void UIControllerExtention::Reflect(engine::TypeBuilder<UIControllerExtention>& t) {
  t.Field("screenFor43", &UIControllerExtention::screenFor43, "layout variant at 4:3")
      .Field("screenFor169", &UIControllerExtention::screenFor169, "layout variant at 16:9")
      .Field("screenFor199", &UIControllerExtention::screenFor199, "layout variant wider than 16:9");
}

void UIControllerExtention::Awake() {
  const auto& chosen = ByScreenRatio(screenFor43, screenFor169, screenFor199);
  for (const auto* layout : {&screenFor43, &screenFor169, &screenFor199}) {
    // The choice is recognised by the address of the field, so ByScreenRatio must return a
    // reference to one of its arguments.
    if (*layout) (*layout)->SetActive(layout == &chosen);
  }
}

}  // namespace game
