#pragma once

// PackTextureRequest: how a run-time skeleton builder gets its textures
// from the scene's texture pack by id. When the pack is already loaded the
// textures come at once, in the order the ids are listed. Otherwise the
// ids are sorted ascending and the textures come at the step event of the
// largest id (the pack decodes in id order, so every smaller one is ready
// by then), in ascending id order; ids already announced before the
// request count as ready. A largest id beyond the pack never comes.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class Texture2D;
}

namespace game {

class LoadingTexture;

class PackTextureRequest {
 public:
  using Textures = std::vector<std::shared_ptr<engine::Texture2D>>;

  /// Starts the request for `owner` (the wait ends with the owner); `ids`
  /// is sorted in place when the request has to wait and must outlive it.
  /// False (logged) when nothing can come: no ids or no pack.
  bool Start(engine::Component& owner, std::vector<int>& ids, std::function<void(Textures)> ready);
  /// Stops waiting.
  void Cancel();

 private:
  static Textures Take(const LoadingTexture& pack, const std::vector<int>& ids);

  engine::Ref<LoadingTexture> pack_;
  engine::EventToken token_ = 0;
};

}  // namespace game
