#include "game/presentation/sprite_holder.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(SpriteHolder);

void SpriteHolder::SetNewLayer(std::int32_t sortingOrder) {
  m_saveLayer.clear();
  for (const auto& sprite : p_sprites) {
    // A sprite that is gone keeps its slot, so the saved orders stay paired
    // with the list.
    m_saveLayer.push_back(sprite ? sprite->sortingOrder() : 0);
    if (sprite) sprite->set_sortingOrder(sprite->sortingOrder() + sortingOrder);
  }
}

void SpriteHolder::ReturnOriginLayer() {
  if (m_saveLayer.size() != p_sprites.size()) return;
  for (std::size_t i = 0; i < p_sprites.size(); ++i) {
    if (p_sprites[i]) p_sprites[i]->set_sortingOrder(m_saveLayer[i]);
  }
}

void SpriteHolder::SetColor(engine::Color color) {
  for (const auto& sprite : p_sprites) {
    if (sprite) sprite->set_color(color);
  }
}

}  // namespace game
