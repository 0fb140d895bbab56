#pragma once

// CSceneTransitionManager: the persistent overlay that covers every scene
// change. Built once from the overlay template that the general
// configuration names and kept across loads; its first creation plays the
// opening curtain (Windscreen loops for 1 s, then opens). A change is
// requested with DeloyTransition: the kind expands, and when its Expand
// clip raises OnCompleteTransition the handed action runs (a scene load);
// the new scene uncovers itself with CloseAllTransitions(0). It also
// carries the loading scene drawn over the overlay: the swimming character
// and the threats, tinted with the current transition colour.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "game/foundation/framework_enums.h"
#include "game/presentation/loading_char_controller.h"
#include "game/presentation/loading_threat_controller.h"
#include "game/presentation/scene_transition_controller.h"

namespace engine {
class GameObject;
class Slot;
}  // namespace engine

namespace game {

class CSceneTransitionManager : public engine::Component {
 public:
  using SceneTransitionType = ENumCollection::SceneTransitionType;

  std::vector<engine::Color> m_TransitionColorArr;  ///< colours a Flash transition draws from

  std::vector<engine::Ref<CSceneTransitionController>> m_TransitionControllerList;
  engine::Ref<CSceneTransitionController> m_CurTransitionController;
  engine::Ref<engine::GameObject> m_ThreatsGO;
  std::vector<engine::Ref<CLoadingThreatController>> m_ThreatControllerList;
  engine::Ref<engine::SkeletonGraphic> m_SkallowinSkeGraphic;
  engine::Slot* m_SkallowinWaveSlot = nullptr;  ///< valid while the graphic keeps its build
  engine::Ref<CLoadingCharController> m_SkallowinController;
  std::function<void()> m_OnTransitionComplete;
  engine::Color m_MainTransitionColor{0.0f, 0.0f, 0.0f, 0.0f};
  bool m_EnterMenuFirst = false;
  std::int32_t m_ThreatIndex = 0;
  bool m_IsTransiting = false;
  /// A close asked for during the opening while another kind covers the
  /// screen; the opening's end carries it out.
  bool m_CloseAfterOpening = false;

  /// The live overlay, built from its template on first use; null when the
  /// template cannot be loaded (the next call tries again).
  static CSceneTransitionManager* Instance();
  /// The live overlay without building one.
  static CSceneTransitionManager* LiveInstance();
  /// DeloyTransition on the overlay; without one the action runs at once,
  /// so a missing template never leaves the game on its scene.
  static void SafeDeloyTransition(std::function<void()> action, SceneTransitionType transitionType);
  /// CloseAllTransitions on the overlay, when there is one.
  static void SafeCloseAllTransitions(float delay);

  /// Covers the screen with that kind and runs `action` once it has
  /// expanded. Dropped while a transition runs; run at once (leaving the
  /// overlay idle) when the kind is missing or cannot expand.
  void DeloyTransition(std::function<void()> action, SceneTransitionType transitionType);
  void PlaySceneTranstion(SceneTransitionType type);
  void LoopSceneTransition(SceneTransitionType type);
  void CloseSceneTransition(SceneTransitionType type);
  /// After `delay` seconds, closes the current kind.
  void CloseAllTransitions(float delay);
  /// Ends the running transition: frees the overlay, then runs its action.
  void TriggerTransitionComplete();

  void ShowThreat();
  void HideThreat();
  void ShowChar();
  void HideChar();
  void EnableMainChar(bool enable);
  void SetMainCharWaveColor(engine::Color newColor);
  void RandomFlashTransitionColor();
  engine::Color GetRandomTransitionColor() const;
  void EnableNextThreat();
  void DisableAllThreats();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<CSceneTransitionManager>& t);

 private:
  void Init();
  void InitLoadingState();
  CSceneTransitionController* FindController(SceneTransitionType type) const;
  engine::Slot* WaveSlot();
  engine::Routine OpeningRoutine(SceneTransitionType type);
  engine::Routine CloseAfter(float delay, std::uint64_t cover);

  std::uint64_t m_WaveSlotBuild = 0;
  /// Counts covers, so a delayed close knows whether the cover it was asked
  /// for is still the one on the screen.
  std::uint64_t m_CoverCount = 0;
};

}  // namespace game
