#pragma once

// GetTexFromLoading: puts a texture of the scene's texture pack on its mesh
// renderer's own material once the pack is loaded; the renderer stays off
// until then.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/mesh_renderer.h"

namespace game {

class GetTexFromLoading : public engine::Component {
 public:
  int m_IDTex = 0;                                   ///< the pack's 1-based image id
  engine::Ref<engine::MeshRenderer> m_MainRenderer;  ///< renderer that shows the texture
  int sortingOrder = 0;                              ///< order given to the renderer with the texture

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<GetTexFromLoading>& t);

 private:
  void SetUp();
};

}  // namespace game
