#pragma once

// MovePage: keeps a page frame 2000 units right of the frame before it, so
// moving the first frame scrolls the whole strip.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class Transform;
}

namespace game {

class MovePage : public engine::Component, public engine::IUpdate {
 public:
  static constexpr float kDistance = 2000.0f;

  engine::Ref<engine::Transform> p_Taget;  ///< the frame followed

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<MovePage>& t);
};

}  // namespace game
