/*
 * Turns a press on a wheel button into a tint and a call to DecorManager, using the renderer and
 * manager looked up once in Start.
 */
#include "game/decoration/on_click_decor.h"

#include "engine/render/sprite_renderer.h"
#include "game/decoration/decor_manager.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(OnClickDecor);

void OnClickDecor::Reflect(engine::TypeBuilder<OnClickDecor>& t) {
  t.Field("p_IsClick1", &OnClickDecor::p_IsClick1, "button 1 (else button 2)")
      .Field("p_ManagerDecor", &OnClickDecor::p_ManagerDecor, "the object holding the DecorManager");
}

// Either lookup may come back empty; Tint and OnMouseDown check for that before use.
void OnClickDecor::Start() {
  m_Renderer = engine::Ref<engine::SpriteRenderer>(gameObject()->GetComponent<engine::SpriteRenderer>());
  if (p_ManagerDecor)
    m_DecorManager = engine::Ref<DecorManager>(p_ManagerDecor->GetComponent<DecorManager>());
}

void OnClickDecor::Tint(engine::Color color) const {
  if (engine::SpriteRenderer* renderer = m_Renderer.get()) renderer->set_color(color);
}

void OnClickDecor::OnMouseDown() {
  // Tinting comes before the manager check, so the button still reacts to touch when no manager
  // was found.
  Tint(kPressColor);
  DecorManager* manager = m_DecorManager.get();
  if (manager == nullptr) return;
  if (p_IsClick1) {
    manager->OnClickButton1();
  } else {
    manager->OnClickButton2();
  }
}

void OnClickDecor::OnMouseUp() { Tint(kReleaseColor); }

}  // namespace game
