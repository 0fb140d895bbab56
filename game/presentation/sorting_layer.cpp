/*
 * Writes a layer name into the renderer settings of the object's skeleton. Awake finds the
 * skeleton and Start applies the scene's choice from the enum, while Set_Layer takes any string
 * and does not check it against that enum.
 */
#include "game/presentation/sorting_layer.h"

#include "engine/core/game_object.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(SortingLayer);

void SortingLayer::Reflect(engine::TypeBuilder<SortingLayer>& t) {
  t.Field("NameLayer", &SortingLayer::NameLayer, "sorting layer of the skeleton, by name")
      .Method("Set_Layer", &SortingLayer::Set_Layer);
}

void SortingLayer::Awake() { m_SkeletonAnimation = gameObject()->GetComponent<engine::SkeletonAnimation>(); }

void SortingLayer::Start() {
  m_MeshRendererClass = m_SkeletonAnimation;
  // The layer is matched by text, so an enum member's listed name counts, case included:
  // Layer::mask2 gives "mask2".
  if (m_MeshRendererClass) m_MeshRendererClass->renderer().sortingLayerName = engine::EnumString(NameLayer);
}

void SortingLayer::Set_Layer(const std::string& _name) {
  if (!m_SkeletonAnimation) {
    m_SkeletonAnimation = gameObject()->GetComponent<engine::SkeletonAnimation>();
    m_MeshRendererClass = m_SkeletonAnimation;
  }
  if (m_MeshRendererClass) m_MeshRendererClass->renderer().sortingLayerName = _name;
}

}  // namespace game
