#pragma once

// GetSprFromLoading: shows a sprite of the scene's texture pack on its own
// sprite renderer (or, without one, its UI image) once the pack is loaded.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace game {

class GetSprFromLoading : public engine::Component {
 public:
  bool DoEnableRenderer = true;  ///< switch the renderer on with the sprite (off otherwise)
  int m_IDSprite = 0;            ///< the pack's 1-based image id

  void Start() override;

  static void Reflect(engine::TypeBuilder<GetSprFromLoading>& t);

 private:
  void SetUp();

  engine::Ref<engine::SpriteRenderer> m_MainRenderer;
  engine::Ref<engine::Image> m_MainImg;
};

}  // namespace game
