/*
 * Turns the end of the logo's skeleton animation into the load of the intro scene: Awake finds the
 * skeleton, Start subscribes to its completion, and the handler asks for the load.
 */
#include "game/presentation/logo.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/skeleton/animation_state.h"
#include "game/foundation/global_define.h"
#include "game/foundation/utilities.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Logo);

void Logo::Awake() {
  if (!skeletonRuntime) skeletonRuntime = gameObject()->GetComponent<engine::SkeletonAnimation>();
}

void Logo::Start() {
  if (!skeletonRuntime || skeletonRuntime->state() == nullptr) return;
  engine::Ref<Logo> self(this);
  // The handler tests its Ref before calling through it, so a completion that finds it empty loads
  // nothing.
  skeletonRuntime->state()->Complete.Subscribe(this, [self](engine::TrackEntry&) {
    if (self) self->LoadIntro();
  });
}

void Logo::LoadAsyncScene() {
  async = engine::Engine::current().scenes().LoadSceneAsync(GlobalDefine::PIMBLECAR_SCENE_INTRO);
  async->allowSceneActivation = false;
}

void Logo::LoadIntro() {
  // A looping logo completes every pass; the intro is asked for once.
  if (m_introRequested) return;
  // Set before the load call, so a completion raised during that call already returns above.
  m_introRequested = true;
  Utilities::LoadSceneByName(GlobalDefine::PIMBLECAR_SCENE_INTRO);
}

}  // namespace game
