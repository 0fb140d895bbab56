/*
 * Shows the splash object when something enters the trigger and hides it again through a delayed
 * callback.
 */
#include "game/minigames/construction_food_jeep/jeep/mire_jeep.h"

#include "game/foundation/game_utils.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Mire_Jeep);

void Mire_Jeep::Reflect(engine::TypeBuilder<Mire_Jeep>& t) {
  t.Field("p_effectMireObject", &Mire_Jeep::p_effectMireObject, "splash shown for a second on entry");
}

void Mire_Jeep::OnTriggerEnter2D(engine::Collider2D* /*other*/) {
  // An entry during a showing splash starts no second timer, so the first one still ends it on
  // time.
  if (!p_effectMireObject || p_effectMireObject->activeSelf()) return;
  p_effectMireObject->SetActive(true);
  // The callback keeps its own reference and tests it, as the splash may be gone by then.
  engine::Ref<engine::GameObject> splash = p_effectMireObject;
  GameUtils::DelayCallBack(*this, kSplashSeconds, [splash] {
    if (splash) splash->SetActive(false);
  });
}

}  // namespace game
