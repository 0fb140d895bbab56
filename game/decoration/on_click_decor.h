#pragma once

// OnClickDecor: the touch component of the two wheel buttons of the
// decoration scene. A press darkens the button and shows its wheel set;
// the release brightens it again.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class DecorManager;

class OnClickDecor : public engine::Component, public engine::IMouseHandler {
 public:
  static constexpr engine::Color kPressColor{137.0f / 255.0f, 137.0f / 255.0f, 137.0f / 255.0f, 1.0f};
  static constexpr engine::Color kReleaseColor{1.0f, 1.0f, 1.0f, 1.0f};

  bool p_IsClick1 = true;                          ///< button 1 (else button 2)
  engine::Ref<engine::GameObject> p_ManagerDecor;  ///< the object holding the DecorManager

  void Start() override;
  void OnMouseDown() override;
  void OnMouseUp() override;

  static void Reflect(engine::TypeBuilder<OnClickDecor>& t);

 private:
  void Tint(engine::Color color) const;

  engine::Ref<engine::SpriteRenderer> m_Renderer;
  engine::Ref<DecorManager> m_DecorManager;
};

}  // namespace game
