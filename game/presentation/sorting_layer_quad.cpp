/*
 * Awake fetches only the renderer kind picked by p_Type, and Start gives it the layer once, so a
 * later change to either field has no effect.
 */
#include "game/presentation/sorting_layer_quad.h"

#include "engine/core/game_object.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(SortingLayerQuad);

void SortingLayerQuad::Reflect(engine::TypeBuilder<SortingLayerQuad>& t) {
  t.Field("p_Type", &SortingLayerQuad::p_Type, "which renderer of the object is sorted")
      .Field("p_LayerName", &SortingLayerQuad::p_LayerName, "its sorting layer, by name");
}

void SortingLayerQuad::Awake() {
  if (p_Type == TypeRender::Renderer) {
    m_Renderer = gameObject()->GetComponent<engine::Renderer>();
  } else {
    m_TrailRenderer = gameObject()->GetComponent<engine::TrailRenderer>();
  }
}

void SortingLayerQuad::Start() {
  engine::Renderer* target = p_Type == TypeRender::Renderer ? m_Renderer.get() : m_TrailRenderer.get();
  // An object without the chosen renderer is left as it is.
  if (target != nullptr) target->set_sortingLayerName(engine::EnumString(p_LayerName));
}

}  // namespace game
