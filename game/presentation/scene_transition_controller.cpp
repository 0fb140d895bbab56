/*
 * Drives one overlay kind by playing animator states named after the TransitionAnim members. Init
 * comes first, since it links the manager and may have to find the animator; the manager then asks
 * CanPlay before it starts a transition.
 */
#include "game/presentation/scene_transition_controller.h"

#include "engine/animator/animator_controller.h"
#include "engine/core/game_object.h"
#include "game/foundation/utilities.h"
#include "game/presentation/scene_transition_manager.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CSceneTransitionController);

void CSceneTransitionController::Reflect(engine::TypeBuilder<CSceneTransitionController>& t) {
  t.Field("m_TransitionType", &CSceneTransitionController::m_TransitionType,
          "the overlay kind: Rainbow, Windscreen, Flash or Fade")
      .Field("m_TransitionAnimator", &CSceneTransitionController::m_TransitionAnimator,
             "the kind's animator; empty: the one on the child \"Layers\"");
}

void CSceneTransitionController::Init() {
  m_TransitionManager = CSceneTransitionManager::LiveInstance();
  // Without a live manager the animator search is skipped as well; an animator already assigned is
  // kept.
  if (!m_TransitionManager || m_TransitionAnimator) return;
  if (engine::GameObject* layers = Utilities::FindObjectChild(gameObject(), "Layers"))
    m_TransitionAnimator = layers->GetComponent<engine::Animator>();
}

bool CSceneTransitionController::CanPlay(TransitionAnim anim) const {
  // A missing animator, a missing controller and an unknown state name all answer false.
  return m_TransitionAnimator && m_TransitionAnimator->controller &&
         m_TransitionAnimator->controller->FindState(engine::EnumName(anim)) >= 0;
}

void CSceneTransitionController::PlayAnim(TransitionAnim anim) {
  // Silent without an animator, so a caller that waits for a clip event has to ask CanPlay first.
  if (m_TransitionAnimator) m_TransitionAnimator->Play(engine::EnumName(anim));
}

}  // namespace game
