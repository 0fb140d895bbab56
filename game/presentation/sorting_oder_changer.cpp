/*
 * Applies p_sortingOder once in Start, so a later change to the field has no effect; an object
 * without a renderer is skipped.
 */
#include "game/presentation/sorting_oder_changer.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(SortingOderChanger);

void SortingOderChanger::Start() {
  if (auto* renderer = gameObject()->GetComponent<engine::Renderer>())
    renderer->set_sortingOrder(p_sortingOder);
}

}  // namespace game
