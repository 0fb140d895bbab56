/*
 * Plays the title animation and hands over to the menu. Start finds the intro's skeleton, either
 * from the scene or from a run-time builder, and HookIntro ties its completion to showing the play
 * button. Play button and skip tap both end in LoadSceneMenu and share m_IsLoadingScene, which
 * each checks before asking.
 */
#include "game/journey/intro_car.h"

#include <string>

#include "engine/core/time.h"
#include "engine/skeleton/animation_state.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/foundation/utilities.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/scene_transition_manager.h"

namespace game {

void IntroCar::Reflect(engine::TypeBuilder<IntroCar>& t) {
  t.Field("p_SkeletonRuntime", &IntroCar::p_SkeletonRuntime,
          "run-time builder of the intro skeleton; may be empty")
      .Field("p_intro", &IntroCar::p_intro, "the intro's skeleton animation")
      .Field("p_btnPlay", &IntroCar::p_btnPlay, "the play button, shown when the intro completes")
      .Field("p_useDoubleClick", &IntroCar::p_useDoubleClick, "skipping needs two taps within m_delayTime")
      .Field("m_delayTime", &IntroCar::m_delayTime, "double-tap window, seconds; default 0.25")
      .Method("OnClickPlay", &IntroCar::OnClickPlay)
      .Method("OnSkipIntro", &IntroCar::OnSkipIntro)
      .Method("LoadSceneMenu", &IntroCar::LoadSceneMenu);
}

void IntroCar::Start() {
  GameManager::Instance()->GameFlow = GAME_FLOW::INTRO;

  if (!p_SkeletonRuntime) {
    HookIntro(p_intro.get(), false);
  } else if (p_SkeletonRuntime->IsCreated()) {
    HookIntro(p_SkeletonRuntime->SkeAnimation(), true);
  } else {
    // The handler keeps its own reference to the builder and tests it, because the skeleton is
    // built at some later time.
    engine::Ref<SkeletonCreateRuntimeCar> runtime = p_SkeletonRuntime;
    p_SkeletonRuntime->OnFinish.Subscribe(this, [this, runtime] {
      if (runtime) HookIntro(runtime->SkeAnimation(), true);
    });
  }

  StartRoutine(UnlockSkip());
  CSceneTransitionManager::SafeCloseAllTransitions(0.0f);
}

void IntroCar::HookIntro(engine::SkeletonComponent* intro, bool replay) {
  if (intro == nullptr || intro->state() == nullptr) return;
  p_intro = engine::Ref<engine::SkeletonComponent>(intro);
  intro->state()->Complete.Subscribe(this, [this](engine::TrackEntry& /*entry*/) {
    if (p_btnPlay) p_btnPlay->SetActive(true);
  });
  if (!replay) return;
  // A run-time skeleton may have begun playing before the handler was attached, so its current
  // animation is restarted on track 0; the Complete of that fresh run then reaches the handler.
  const std::string name = intro->AnimationName();
  if (!name.empty()) intro->state()->SetAnimation(0, name, false);
}

engine::Routine IntroCar::UnlockSkip() {
  p_skipIntro = false;
  co_await engine::WaitForSeconds{kSkipLockSeconds};
  p_skipIntro = true;
}

void IntroCar::OnClickPlay() {
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlayNewSoundV1("Bonus-Item", 1.0f, false, true, nullptr);
  if (!m_IsLoadingScene) LoadSceneMenu();
}

bool IntroCar::CheckDoubleClick() const {
  return static_cast<float>(engine::Time::time()) - m_lastClickTime <= m_delayTime;
}

void IntroCar::OnSkipIntro() {
  if (!p_skipIntro) return;
  if (!p_useDoubleClick) {
    if (!m_IsLoadingScene) LoadSceneMenu();
    return;
  }
  if (CheckDoubleClick()) {
    if (m_IsLoadingScene) return;
    LoadSceneMenu();
  }
  // Each tap that gets here opens the next window. With 0.25 s, taps at 5.0, 5.4 and 5.6 skip on
  // the third, 0.2 s after the second.
  m_lastClickTime = static_cast<float>(engine::Time::time());
}

void IntroCar::LoadSceneMenu() {
  // Set before the fade begins, so taps made during it are dropped by the callers' checks.
  m_IsLoadingScene = true;
  CSceneTransitionManager::SafeDeloyTransition(
      [] { Utilities::LoadSceneByName(GlobalDefine::PIMBLECAR_SCENE_MENU); },
      ENumCollection::SceneTransitionType::Fade);
}

PIMBLE_REGISTER_COMPONENT(IntroCar);

}  // namespace game
