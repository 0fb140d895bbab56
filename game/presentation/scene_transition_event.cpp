/*
 * Relays animation clip events to the live overlay or to the UI event system. Each handler looks
 * its target up when the event arrives and does nothing if there is none. The lookup is
 * LiveInstance, not Instance, so a clip event never creates an overlay.
 */
#include "game/presentation/scene_transition_event.h"

#include "engine/input/event_system.h"
#include "game/presentation/scene_transition_manager.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CSceneTransitionEvent);

void CSceneTransitionEvent::OnCompleteTransition() {
  // Frees the manager for the next request and runs the stored action; until this event arrives,
  // further transitions are refused.
  if (CSceneTransitionManager* overlay = CSceneTransitionManager::LiveInstance())
    overlay->TriggerTransitionComplete();
}

void CSceneTransitionEvent::OnEnableUserInput() {
  if (engine::EventSystem* events = engine::EventSystem::current()) events->set_enabled(true);
}

void CSceneTransitionEvent::OnDisableUserInput() {
  if (engine::EventSystem* events = engine::EventSystem::current()) events->set_enabled(false);
}

void CSceneTransitionEvent::OnShowThreat() {
  if (CSceneTransitionManager* overlay = CSceneTransitionManager::LiveInstance()) overlay->ShowThreat();
}

void CSceneTransitionEvent::OnHideThreat() {
  if (CSceneTransitionManager* overlay = CSceneTransitionManager::LiveInstance()) overlay->HideThreat();
}

void CSceneTransitionEvent::OnShowCharAnim() {
  if (CSceneTransitionManager* overlay = CSceneTransitionManager::LiveInstance()) overlay->ShowChar();
}

void CSceneTransitionEvent::OnHideCharAnim() {
  // Same effect as the manager's HideChar, which makes this very call.
  if (CSceneTransitionManager* overlay = CSceneTransitionManager::LiveInstance())
    overlay->EnableMainChar(false);
}

void CSceneTransitionEvent::RandomFlashTransitionColor() {
  if (CSceneTransitionManager* overlay = CSceneTransitionManager::LiveInstance())
    overlay->RandomFlashTransitionColor();
}

}  // namespace game
