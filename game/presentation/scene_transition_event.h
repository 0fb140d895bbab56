#pragma once

// CSceneTransitionEvent: the receiver of the overlay clips' events. It sits
// beside each kind's animator, since clip events reach the components of
// the animator's object, and forwards every event to the live overlay.

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"

namespace game {

class CSceneTransitionEvent : public engine::Component {
 public:
  /// The Expand clip's end: the running transition completes.
  void OnCompleteTransition();
  /// Switch the UI event system on (off) while the screen is covered.
  void OnEnableUserInput();
  void OnDisableUserInput();
  void OnShowThreat();
  void OnHideThreat();
  void OnShowCharAnim();
  void OnHideCharAnim();
  void RandomFlashTransitionColor();

  static void Reflect(engine::TypeBuilder<CSceneTransitionEvent>& t) {
    t.Method("OnCompleteTransition", &CSceneTransitionEvent::OnCompleteTransition)
        .Method("OnEnableUserInput", &CSceneTransitionEvent::OnEnableUserInput)
        .Method("OnDisableUserInput", &CSceneTransitionEvent::OnDisableUserInput)
        .Method("OnShowThreat", &CSceneTransitionEvent::OnShowThreat)
        .Method("OnHideThreat", &CSceneTransitionEvent::OnHideThreat)
        .Method("OnShowCharAnim", &CSceneTransitionEvent::OnShowCharAnim)
        .Method("OnHideCharAnim", &CSceneTransitionEvent::OnHideCharAnim)
        .Method("RandomFlashTransitionColor", &CSceneTransitionEvent::RandomFlashTransitionColor);
  }
};

}  // namespace game
