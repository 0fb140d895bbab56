#pragma once

// UIControllerExtention: shows the one of three layout variants that suits
// the screen's ratio class (4:3, 16:9, 19:9), at creation.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace game {

class UIControllerExtention : public engine::Component {
 public:
  engine::Ref<engine::GameObject> screenFor43;   ///< layout at 4:3
  engine::Ref<engine::GameObject> screenFor169;  ///< layout at 16:9
  engine::Ref<engine::GameObject> screenFor199;  ///< layout wider than 16:9

  void Awake() override;

  static void Reflect(engine::TypeBuilder<UIControllerExtention>& t);
};

}  // namespace game
