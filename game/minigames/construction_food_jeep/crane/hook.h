#pragma once

// Hook: the trigger box under the crane's last bone. It catches whatever
// item it touches (the markers "P_0", "P_1" and the bot excepted): while the
// crane stands the item rides up and down with the hook, and once the crane
// drives it hangs from the hook. The wood leaves its logs on the crane, and
// the caught MIREL faints, each the first time.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/reflect/type_registry.h"

namespace game {

class Hook : public engine::Component, public engine::ITriggerHandler2D {
 public:
  static constexpr float kFollowSeconds = 0.01f;  ///< one step of the item's ride with the standing hook

  engine::Ref<engine::GameObject> p_Car;   ///< the crane
  engine::Ref<engine::GameObject> p_Item;  ///< the last item caught
  float DistanceHookAndItemY = 0.0f;       ///< hook minus item y at the catch
  float DistanceHookAndItemX = 0.0f;       ///< hook minus item x at the catch

  /// The item follows the hook: hung from it while the crane drives,
  /// otherwise its y is eased after the hook's and this runs again.
  void MoveItem();

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* /*other*/) override {}

  static void Reflect(engine::TypeBuilder<Hook>& t);

 private:
  bool m_Is_Boughs = true;
  bool m_Is_Mirel = true;
};

}  // namespace game
