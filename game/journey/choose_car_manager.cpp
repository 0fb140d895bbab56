/*
 * Activates the begin storyboard that matches GameManager's current character and deactivates the
 * others, once at Start; a lone storyboard is activated whatever its character, and empty entries
 * are skipped.
 */
#include "game/journey/choose_car_manager.h"

#include "engine/core/game_object.h"
#include "game/foundation/game_manager.h"
#include "game/journey/stb_data.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(ChooseCarManager);

void ChooseCarManager::Reflect(engine::TypeBuilder<ChooseCarManager>& t) {
  t.Field("p_stbs", &ChooseCarManager::p_stbs, "the scene's begin storyboards, one per character");
}

void ChooseCarManager::Start() {
  const CHARACTER_ENUM character = GameManager::Instance()->CharacterName;
  if (p_stbs.size() == 1) {
    if (p_stbs.front()) p_stbs.front()->gameObject()->SetActive(true);
    return;
  }
  for (const auto& stb : p_stbs) {
    if (stb) stb->gameObject()->SetActive(stb->p_character == character);
  }
}

}  // namespace game
