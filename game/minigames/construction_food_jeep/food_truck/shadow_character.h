/*
 * Switches between two scene objects by activating one and deactivating the other. Both public
 * methods pass the same pair to one static helper in opposite order, and the first argument is the
 * one that ends up visible. No state is kept here, so repeating a call asks for the same result.
 */
#pragma once

// ShadowCharacter: switches a customer between its two shadows.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace game {

class ShadowCharacter : public engine::Component {
 public:
  engine::Ref<engine::GameObject> p_shadow_1;
  engine::Ref<engine::GameObject> p_shadow_2;

  void ShowShadow_1() { Show(p_shadow_1, p_shadow_2); }
  void ShowShadow_2() { Show(p_shadow_2, p_shadow_1); }

  static void Reflect(engine::TypeBuilder<ShadowCharacter>& t) {
    t.Field("p_shadow_1", &ShadowCharacter::p_shadow_1, "the shadow shown at start")
        .Field("p_shadow_2", &ShadowCharacter::p_shadow_2, "the other shadow")
        .Method("ShowShadow_1", &ShadowCharacter::ShowShadow_1)
        .Method("ShowShadow_2", &ShadowCharacter::ShowShadow_2);
  }

 private:
  static void Show(const engine::Ref<engine::GameObject>& shown,
                   const engine::Ref<engine::GameObject>& hidden) {
    // Each reference is tested on its own, so an unassigned one does not stop the other from
    // switching.
    if (shown) shown->SetActive(true);
    if (hidden) hidden->SetActive(false);
  }
};

}  // namespace game
