#pragma once

// Logo: the app's first scene. When the logo's skeleton animation
// completes, the intro is loaded directly (the transition overlay does not
// exist yet).

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_animation.h"

namespace game {

class Logo : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> skeletonRuntime;  ///< the logo's skeleton; its own when unset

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
