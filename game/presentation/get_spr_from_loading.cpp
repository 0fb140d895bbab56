/*
 * Puts one sprite of the scene's texture pack on the object's own renderer or image. Start finds
 * the target and then either calls SetUp at once or leaves it to the pack's completion event.
 */
#include "game/presentation/get_spr_from_loading.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/presentation/loading_texture.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(GetSprFromLoading);

void GetSprFromLoading::Reflect(engine::TypeBuilder<GetSprFromLoading>& t) {
  t.Field("DoEnableRenderer", &GetSprFromLoading::DoEnableRenderer, "switch the renderer on with the sprite")
      .Field("m_IDSprite", &GetSprFromLoading::m_IDSprite, "the texture pack's 1-based image id");
}

void GetSprFromLoading::Start() {
  m_MainRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  // The image is looked up only without a sprite renderer, so at most one of the two is set.
  if (!m_MainRenderer) m_MainImg = gameObject()->GetComponent<engine::Image>();
  LoadingTexture* pack = LoadingTexture::Instance();
  if (pack == nullptr) {
    engine::LogWarning("GetSprFromLoading on {}: the scene has no texture pack", gameObject()->name());
    return;
  }
  // The pack may finish before or after this Start, so both cases are handled.
  if (pack->IsLoadingComplete()) {
    SetUp();
  } else {
    pack->OnLoadingComplete.Subscribe(this, [this] { SetUp(); });
  }
}

void GetSprFromLoading::SetUp() {
  LoadingTexture* pack = LoadingTexture::Instance();
  // The pack is fetched anew, since SetUp may run much later than Start.
  if (pack == nullptr) return;
  if (engine::SpriteRenderer* renderer = m_MainRenderer.get()) {
    renderer->set_sprite(pack->GetSpr(m_IDSprite));
    renderer->set_enabled(DoEnableRenderer);
  } else if (engine::Image* image = m_MainImg.get()) {
    image->set_sprite(pack->GetSpr(m_IDSprite));
    image->set_enabled(DoEnableRenderer);
  }
}

}  // namespace game
