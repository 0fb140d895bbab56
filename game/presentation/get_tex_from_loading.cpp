/*
 * Keeps a mesh renderer dark until the scene's pack can supply its texture. Start covers both
 * orders of events: a pack that has finished is used at once, otherwise SetUp runs from the
 * completion event, which is raised only once. With no pack in the scene the renderer stays off.
 */
#include "game/presentation/get_tex_from_loading.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "game/presentation/loading_texture.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(GetTexFromLoading);

void GetTexFromLoading::Reflect(engine::TypeBuilder<GetTexFromLoading>& t) {
  t.Field("m_IDTex", &GetTexFromLoading::m_IDTex, "the texture pack's 1-based image id")
      .Field("m_MainRenderer", &GetTexFromLoading::m_MainRenderer, "mesh renderer that shows the texture")
      .Field("sortingOrder", &GetTexFromLoading::sortingOrder, "order in layer given with the texture");
}

void GetTexFromLoading::Awake() {
  if (m_MainRenderer) m_MainRenderer->set_enabled(false);
}

void GetTexFromLoading::Start() {
  LoadingTexture* pack = LoadingTexture::Instance();
  if (pack == nullptr) {
    engine::LogWarning("GetTexFromLoading on {}: the scene has no texture pack", gameObject()->name());
    return;
  }
  if (pack->IsLoadingComplete()) {
    SetUp();
  } else {
    pack->OnLoadingComplete.Subscribe(this, [this] { SetUp(); });
  }
}

void GetTexFromLoading::SetUp() {
  // Looked up again because the event may come many frames after Start.
  LoadingTexture* pack = LoadingTexture::Instance();
  engine::MeshRenderer* renderer = m_MainRenderer.get();
  if (pack == nullptr || renderer == nullptr) return;
  // An id outside the pack gives a null texture here, and the renderer is still turned on.
  if (const auto& material = renderer->material()) material->set_mainTexture(pack->GetTex(m_IDTex));
  renderer->set_enabled(true);
  renderer->set_sortingOrder(sortingOrder);
}

}  // namespace game
