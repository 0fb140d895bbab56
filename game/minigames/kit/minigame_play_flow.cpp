/*
 * Ends a minigame: Win records it once, and the hand-over then leads on to the decor or storyboard
 * scene. The finished flag belongs to each MinigameFinish object; the hand-over and scene loads do
 * not look at it, so only Win and Finish guard against a repeat.
 */
#include "game/minigames/kit/minigame_play_flow.h"

#include "game/foundation/game_manager.h"
#include "game/foundation/game_utils.h"
#include "game/foundation/global_define.h"
#include "game/foundation/utilities.h"
#include "game/journey/stb_loader.h"
#include "game/presentation/scene_transition_manager.h"

namespace game {

void MinigameFinish::UncoverScene() { CSceneTransitionManager::SafeCloseAllTransitions(0.0f); }

bool MinigameFinish::Win() {
  if (m_finished) return false;
  // Set before saving, so a second call made during the save already returns false.
  m_finished = true;
  GameManager::Instance()->SaveGame();
  return true;
}

bool MinigameFinish::Finish(STB_Loader* loader, DecorLoad decorLoad) {
  if (!Win()) return false;
  HandOver(loader, decorLoad);
  return true;
}

void MinigameFinish::HandOver(STB_Loader* loader, DecorLoad decorLoad) {
  // decorLoad plays no part without a loader: the way then leads to the storyboard scene, with a
  // fade in either case.
  if (loader == nullptr) {
    FadeToStoryboardScene();
    return;
  }
  loader->PlayFinal([decorLoad] { LoadDecor(decorLoad); }, true);
}

void MinigameFinish::HandOverAfter(engine::Component& owner, float delay, STB_Loader* loader,
                                   DecorLoad decorLoad) {
  if (loader == nullptr) {
    GameUtils::DelayCallBack(owner, delay, [] { FadeToStoryboardScene(); });
    return;
  }
  // The loader takes the delay itself, so owner is used only when there is no loader.
  loader->PlayFinal(delay, [decorLoad] { LoadDecor(decorLoad); });
}

void MinigameFinish::LoadDecor(DecorLoad decorLoad) {
  if (decorLoad == DecorLoad::Direct) {
    Utilities::LoadSceneByName(GlobalDefine::PIMBLECAR_SCENE_DECOR);
    return;
  }
  CSceneTransitionManager::SafeDeloyTransition(
      [] { Utilities::LoadSceneByName(GlobalDefine::PIMBLECAR_SCENE_DECOR); },
      ENumCollection::SceneTransitionType::Fade);
}

void MinigameFinish::FadeToStoryboardScene() {
  CSceneTransitionManager::SafeDeloyTransition(
      [] { Utilities::LoadSceneByName(GlobalDefine::PIMBLECAR_STB_FINAL); },
      ENumCollection::SceneTransitionType::Fade);
}

}  // namespace game
