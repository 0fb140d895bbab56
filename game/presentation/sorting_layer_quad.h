#pragma once

// SortingLayerQuad: puts its object's renderer or trail on a sorting layer
// chosen by name in the scene data, at its first frame.

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"
#include "game/foundation/enum_collection.h"

namespace game {

class SortingLayerQuad : public engine::Component {
 public:
  /// Which renderer of the object is sorted.
  enum class TypeRender : std::int32_t { TrailRenderer = 0, Renderer = 1 };

  TypeRender p_Type = TypeRender::TrailRenderer;              ///< the renderer kind to sort
  SortingplayerName p_LayerName = SortingplayerName::cloud0;  ///< its sorting layer

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<SortingLayerQuad>& t);

 private:
  engine::Ref<engine::Renderer> m_Renderer;
  engine::Ref<engine::TrailRenderer> m_TrailRenderer;
};

}  // namespace game

template <>
struct engine::EnumInfo<game::SortingLayerQuad::TypeRender> {
  using T = game::SortingLayerQuad::TypeRender;
  static constexpr auto members =
      std::to_array<engine::EnumMember<T>>({{T::TrailRenderer, "TrailRenderer"}, {T::Renderer, "Renderer"}});
};
