/*
 * Delivers pack textures by id, either inside Start, before it returns, or later from the pack's
 * step event. While a wait is pending, pack_ and token_ identify its subscription, and Cancel ends
 * it and clears both.
 */
#include "game/presentation/pack_texture_request.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/presentation/loading_texture.h"

namespace game {

bool PackTextureRequest::Start(engine::Component& owner, std::vector<int>& ids,
                               std::function<void(Textures)> ready) {
  // Runs before any check, so a Start that then fails has still dropped the earlier wait.
  Cancel();
  LoadingTexture* pack = LoadingTexture::Instance();
  if (pack == nullptr) {
    engine::LogWarning("{}: no texture pack in the scene; the skeleton is not built",
                       owner.gameObject()->name());
    return false;
  }
  if (ids.empty()) {
    engine::LogWarning("{}: no texture-pack ids listed; the skeleton is not built",
                       owner.gameObject()->name());
    return false;
  }
  if (pack->IsLoadingComplete()) {
    ready(Take(*pack, ids));
    return true;
  }
  // Puts the largest id last for ids.back(): {7, 2, 5} becomes {2, 5, 7}, and a LoadedCount of 7
  // delivers at once.
  std::sort(ids.begin(), ids.end());
  if (pack->LoadedCount() >= ids.back()) {
    ready(Take(*pack, ids));
    return true;
  }
  pack_ = pack;
  // The closure keeps this object's address, so the request must not be moved while it waits.
  token_ = pack->OnLoadStepbyStep.Subscribe(&owner, [this, &ids, ready = std::move(ready)](int id) {
    if (ids.empty() || id < ids.back()) return;
    LoadingTexture* current = pack_.get();
    Cancel();
    if (current != nullptr) ready(Take(*current, ids));
  });
  return true;
}

void PackTextureRequest::Cancel() {
  if (LoadingTexture* pack = pack_.get()) pack->OnLoadStepbyStep.Unsubscribe(token_);
  pack_.reset();
  token_ = 0;
}

PackTextureRequest::Textures PackTextureRequest::Take(const LoadingTexture& pack,
                                                      const std::vector<int>& ids) {
  Textures textures;
  textures.reserve(ids.size());
  for (int id : ids) textures.push_back(pack.GetTex(id));
  return textures;
}

}  // namespace game
