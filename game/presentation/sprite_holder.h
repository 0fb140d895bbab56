#pragma once

// SpriteHolder: a group of sprites raised together above the others (a
// picked puzzle piece, a chosen vehicle) and put back afterwards, or tinted
// together.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class SpriteHolder : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> p_sprites;  ///< the sprites of the group

  /// Saves every sprite's order (replacing what was saved) and raises it by
  /// `sortingOrder`.
  void SetNewLayer(std::int32_t sortingOrder);
  /// Gives back the saved orders, only when one is saved per sprite.
  void ReturnOriginLayer();
  void SetColor(engine::Color color);

  static void Reflect(engine::TypeBuilder<SpriteHolder>& t) {
    t.Field("p_sprites", &SpriteHolder::p_sprites, "the sprites of the group")
        .Method("SetNewLayer", &SpriteHolder::SetNewLayer)
        .Method("ReturnOriginLayer", &SpriteHolder::ReturnOriginLayer);
  }

 private:
  std::vector<std::int32_t> m_saveLayer;
};

}  // namespace game
