#pragma once

// Logo: the app's first scene. When the logo's skeleton animation
// completes, the intro is loaded directly (the transition overlay does not
// exist yet). LoadAsyncScene can read the intro ahead with its activation
// held back; the logo's own flow does not call it, and its direct load
// supersedes such a held load.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_animation.h"

namespace engine {
class AsyncOperation;
}

namespace game {

class Logo : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> skeletonRuntime;  ///< the logo's skeleton; its own when unset
  std::shared_ptr<engine::AsyncOperation> async;           ///< the background load of the intro, once started

  /// Starts reading the intro in the background with its activation held
  /// back, keeping the operation in `async`.
  void LoadAsyncScene();

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<Logo>& t) {
    t.Field("skeletonRuntime", &Logo::skeletonRuntime, "the logo's skeleton; its own when unset");
  }

 private:
  void LoadIntro();

  bool m_introRequested = false;
};

}  // namespace game
