#include "engine/core/background_release.h"

namespace engine {

std::shared_ptr<BackgroundRelease> BackgroundRelease::Start() {
  // Not make_shared: the constructor is private.
  return std::shared_ptr<BackgroundRelease>(new BackgroundRelease());
}

void BackgroundRelease::Post(Release release) noexcept {
  if (!worker_.TryPost(release)) release();  // stopped, or no room to queue it: freed here
}

}  // namespace engine
