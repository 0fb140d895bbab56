/*
 * Runs the overlay that covers the screen between scenes. DeloyTransition stores the caller's
 * action and plays a kind's Expand state; a clip event then leads to TriggerTransitionComplete,
 * which frees the overlay and runs the action, and CloseAllTransitions later uncovers the screen.
 * One instance survives scene loads and is built from a prefab on first need. Three members tie
 * the steps together: m_IsTransiting refuses overlapping requests, m_CoverCount voids outdated
 * closes, and m_CurTransitionController names the kind to close.
 */
#include "game/presentation/scene_transition_manager.h"

#include <memory>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/scene_io/scene_builder.h"
#include "engine/skeleton/skeleton.h"
#include "engine/storage/resources.h"
#include "engine/ui/ui_line_renderer.h"
#include "game/foundation/config_manager.h"
#include "game/foundation/game_utils.h"
#include "game/foundation/scene_transition_seam.h"
#include "game/foundation/utilities.h"
#include "game/presentation/scene_transition_flash.h"

namespace game {

namespace {
// The live manager, written only by Awake and OnDestroy.
engine::Static<engine::Ref<CSceneTransitionManager>> g_instance{};

// How long the opening curtain stays before OpeningRoutine closes it.
constexpr float kOpeningSeconds = 1.0f;
// Wait between a threat's appearance and the character's scared animation.
constexpr float kScareDelaySeconds = 0.5f;
constexpr const char* kWaveSlotName = "Loading_Wumba/Effect_Nuoc2";
}  // namespace

PIMBLE_REGISTER_COMPONENT(CSceneTransitionManager);

void CSceneTransitionManager::Reflect(engine::TypeBuilder<CSceneTransitionManager>& t) {
  t.Field("m_TransitionColorArr", &CSceneTransitionManager::m_TransitionColorArr,
          "colours a Flash transition draws from; empty: white");
}

CSceneTransitionManager* CSceneTransitionManager::LiveInstance() { return g_instance.get().get(); }

// Gives the live manager or builds one from the configured prefab. The result is null when the
// configuration, the path or the prefab is missing, so callers have to test it.
CSceneTransitionManager* CSceneTransitionManager::Instance() {
  if (CSceneTransitionManager* live = LiveInstance()) return live;
  CConfigManager* config = CConfigManager::Instance();
  const CGeneralGameConfig* general = config != nullptr ? config->GeneralGameConfig() : nullptr;
  if (general == nullptr || !general->SCREEN_TRANSITION_PREFAB_RESOURCE_PATH) return nullptr;
  const std::shared_ptr<const engine::Prefab> prefab =
      engine::Engine::current().resources().LoadPrefab(*general->SCREEN_TRANSITION_PREFAB_RESOURCE_PATH);
  if (!prefab) return nullptr;
  // The new manager registers itself in Awake, which is why the result is read back through
  // LiveInstance at the end.
  engine::GameObject* overlay = engine::Instantiate(*prefab);
  // A template without the manager would leave one stray copy per request.
  if (overlay != nullptr && overlay->GetComponent<CSceneTransitionManager>() == nullptr)
    engine::Destroy(overlay);
  return LiveInstance();
}

// Without an overlay the action runs at once: the scene change still happens, only uncovered.
void CSceneTransitionManager::SafeDeloyTransition(std::function<void()> action,
                                                  SceneTransitionType transitionType) {
  if (CSceneTransitionManager* overlay = Instance()) {
    overlay->DeloyTransition(std::move(action), transitionType);
  } else if (action) {
    action();
  }
}

// Instance may create the overlay just for this call; a new one is still in its opening, so it
// ignores the request and opens by itself.
void CSceneTransitionManager::SafeCloseAllTransitions(float delay) {
  if (CSceneTransitionManager* overlay = Instance()) overlay->CloseAllTransitions(delay);
}

void CSceneTransitionManager::Awake() {
  // A duplicate removes its whole object and returns before it touches the instance or the seam.
  if (LiveInstance() != nullptr && LiveInstance() != this) {
    engine::Destroy(gameObject());
    return;
  }
  // Set before Init, because each controller's Init reads LiveInstance.
  g_instance = engine::Ref<CSceneTransitionManager>(this);
  gameObject()->DontDestroyOnLoad();
  // Looks the overlay up at each call instead of capturing this; false tells the seam that there
  // is no overlay.
  SceneTransitionSeam::Install([](std::function<void()> action, SceneTransitionType type) {
    CSceneTransitionManager* overlay = Instance();
    if (overlay == nullptr) return false;
    overlay->DeloyTransition(std::move(action), type);
    return true;
  });
  Init();
  // Init has just set this flag, so every new overlay starts with the looping curtain and its
  // timed opening.
  if (m_EnterMenuFirst) {
    LoopSceneTransition(SceneTransitionType::Windscreen);
    StartRoutine(OpeningRoutine(SceneTransitionType::Windscreen));
  }
  InitLoadingState();
}

void CSceneTransitionManager::OnDestroy() {
  // A duplicate on its way out must not clear the registration of the manager in use.
  if (LiveInstance() != this) return;
  g_instance = engine::Ref<CSceneTransitionManager>();
  SceneTransitionSeam::Install({});
}

void CSceneTransitionManager::Init() {
  m_IsTransiting = false;
  m_ThreatIndex = 0;
  m_EnterMenuFirst = true;
  m_TransitionControllerList.clear();
  for (engine::Transform* child : transform()->children()) {
    if (auto* controller = child->gameObject()->GetComponent<CSceneTransitionController>()) {
      controller->Init();
      m_TransitionControllerList.emplace_back(controller);
    }
  }
}

// Wires up the optional loading scenery. A missing piece leaves its members empty, and the later
// methods test for that. The order matters: without "Threats" the search stops before the
// character, which then stays unset too.
void CSceneTransitionManager::InitLoadingState() {
  engine::GameObject* loading = Utilities::FindObjectChild(gameObject(), "LoadingState");
  if (loading == nullptr) return;
  engine::GameObject* threats = Utilities::FindObjectChild(loading, "Threats");
  if (threats == nullptr) return;
  m_ThreatsGO = threats;
  m_ThreatControllerList.clear();
  for (engine::Transform* holder : threats->transform()->children()) {
    engine::GameObject* controllerGO = Utilities::FindObjectChild(holder->gameObject(), "Controller");
    engine::GameObject* pathGO = Utilities::FindObjectChild(holder->gameObject(), "Path");
    // A holder counts only with both a threat controller and a line renderer, so each listed
    // threat has been given a path.
    if (controllerGO == nullptr || pathGO == nullptr) continue;
    auto* threat = controllerGO->GetComponent<CLoadingThreatController>();
    auto* path = pathGO->GetComponent<engine::UILineRenderer>();
    if (threat == nullptr || path == nullptr) continue;
    threat->SetPathPoints(*path);
    m_ThreatControllerList.emplace_back(threat);
  }
  engine::GameObject* mainChar = Utilities::FindObjectChild(loading, "MainChar");
  if (mainChar == nullptr) return;
  m_SkallowinController = mainChar->GetComponent<CLoadingCharController>();
  // The graphic is looked up only after the controller is found, so a character without a
  // controller is never shown.
  if (!m_SkallowinController) return;
  if (engine::GameObject* skallowin = Utilities::FindObjectChild(mainChar, "Skallowin"))
    m_SkallowinSkeGraphic = skallowin->GetComponent<engine::SkeletonGraphic>();
}

// Fills the slot cache, then hides the threats and the character until ShowThreat and ShowChar
// bring them back.
void CSceneTransitionManager::Start() {
  WaveSlot();
  HideThreat();
  EnableMainChar(false);
}

// The first match in child order wins if two kinds share a type; null means the kind is absent.
CSceneTransitionController* CSceneTransitionManager::FindController(SceneTransitionType type) const {
  for (const auto& controller : m_TransitionControllerList) {
    if (controller && controller->TransitionType() == type) return controller.get();
  }
  return nullptr;
}

void CSceneTransitionManager::DeloyTransition(std::function<void()> action,
                                              SceneTransitionType transitionType) {
  // A request made during a running transition is dropped together with its action, neither queued
  // nor run.
  if (m_IsTransiting) return;
  const CSceneTransitionController* kind = FindController(transitionType);
  // No completion event would ever come: change the scene uncovered rather
  // than lock every later request out.
  if (kind == nullptr || !kind->CanPlay(CSceneTransitionController::TransitionAnim::Expand)) {
    if (action) action();
    return;
  }
  // Action and flag are set before the Expand state plays, so the completion event finds both in
  // place.
  m_OnTransitionComplete = std::move(action);
  m_IsTransiting = true;
  PlaySceneTranstion(transitionType);
}

void CSceneTransitionManager::PlaySceneTranstion(SceneTransitionType type) {
  CSceneTransitionController* kind = FindController(type);
  if (kind == nullptr) return;
  kind->PlayExpandTransition();
  m_CurTransitionController = kind;
  // Each cover gets a new number: a close queued at count 3 does nothing once another cover has
  // made it 4.
  ++m_CoverCount;
  // A close asked for before this cover belongs to an earlier one.
  m_CloseAfterOpening = false;
}

// Leaves m_CoverCount alone, unlike PlaySceneTranstion, so closes already waiting stay valid.
void CSceneTransitionManager::LoopSceneTransition(SceneTransitionType type) {
  CSceneTransitionController* kind = FindController(type);
  if (kind == nullptr) return;
  kind->PlayLoopTransition();
  m_CurTransitionController = kind;
}

void CSceneTransitionManager::CloseSceneTransition(SceneTransitionType type) {
  CSceneTransitionController* kind = FindController(type);
  if (kind == nullptr) return;
  kind->PlayCloseTransition();
  m_CurTransitionController = kind;
}

// Closes the current kind after the delay. During the opening no timer starts and the delay is
// ignored; at most a note is left for OpeningRoutine.
void CSceneTransitionManager::CloseAllTransitions(float delay) {
  if (m_TransitionControllerList.empty()) return;
  if (m_EnterMenuFirst) {
    // The curtain opens by itself at the end of the opening; a kind that
    // has covered it since is closed then too.
    if (m_CurTransitionController &&
        m_CurTransitionController.get() != FindController(SceneTransitionType::Windscreen))
      m_CloseAfterOpening = true;
    return;
  }
  // The count is taken now, before the wait, so CloseAfter can compare it with the later one.
  StartRoutine(CloseAfter(delay, m_CoverCount));
}

engine::Routine CSceneTransitionManager::CloseAfter(float delay, std::uint64_t cover) {
  co_await engine::WaitForSeconds{delay};
  // A cover begun since belongs to the next scene, which closes it; cut
  // short, its completion would never come and the overlay would lock.
  if (cover != m_CoverCount) co_return;
  // The kind is read after the wait, so a loop or close that changed it meanwhile decides what is
  // closed.
  if (m_CurTransitionController) m_CurTransitionController->PlayCloseTransition();
}

engine::Routine CSceneTransitionManager::OpeningRoutine(SceneTransitionType type) {
  co_await engine::WaitForSeconds{kOpeningSeconds};
  // Cleared before the closing below, so from here on CloseAllTransitions uses its timer.
  m_EnterMenuFirst = false;
  CSceneTransitionController* opening = FindController(type);
  if (!m_CurTransitionController || m_CurTransitionController.get() == opening) {
    CloseSceneTransition(type);
  } else {
    // Another kind covers the screen: open the curtain behind it and leave
    // that kind current, so its scene's close still reaches it.
    if (opening != nullptr) opening->PlayCloseTransition();
    if (m_CloseAfterOpening) m_CurTransitionController->PlayCloseTransition();
  }
  m_CloseAfterOpening = false;
}

void CSceneTransitionManager::TriggerTransitionComplete() {
  // Emptied before the call, so an action that asks for the next
  // transition is not wiped out afterwards.
  std::function<void()> action = std::move(m_OnTransitionComplete);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
  m_OnTransitionComplete = nullptr;
  // Lowered before the action runs, since DeloyTransition would refuse a request made inside it.
  m_IsTransiting = false;
  if (action) action();
}

void CSceneTransitionManager::ShowThreat() {
  if (!m_ThreatsGO) return;
  m_ThreatsGO->SetActive(true);
  // Switching all of them off first leaves at most one threat showing.
  DisableAllThreats();
  EnableNextThreat();
  if (m_SkallowinController) {
    // The callback keeps its own reference and tests it, since the character may be gone when the
    // delay ends.
    engine::Ref<CLoadingCharController> character = m_SkallowinController;
    GameUtils::DelayCallBackSched(kScareDelaySeconds, [character] {
      if (character) character->ChangeAnim(ENumCollection::SkallowinAnim::Bot_Swim_Scare, true);
    });
  }
  SetMainCharWaveColor(m_MainTransitionColor);
}

void CSceneTransitionManager::HideThreat() {
  if (m_ThreatsGO) m_ThreatsGO->SetActive(false);
}

void CSceneTransitionManager::DisableAllThreats() {
  for (const auto& threat : m_ThreatControllerList) {
    if (threat) threat->EnableGO(false);
  }
}

void CSceneTransitionManager::EnableNextThreat() {
  if (m_ThreatControllerList.empty()) return;
  const auto count = static_cast<std::int32_t>(m_ThreatControllerList.size());
  // Steps round the list: with 3 threats the index goes 0, 1, 2, 0. As Init sets it to 0, the
  // first threat shown is entry 1, or entry 0 if it is the only one.
  m_ThreatIndex = (m_ThreatIndex + 1) % count;
  if (const auto& threat = m_ThreatControllerList[static_cast<std::size_t>(m_ThreatIndex)])
    threat->EnableGO(true);
}

void CSceneTransitionManager::ShowChar() {
  if (!m_SkallowinSkeGraphic) return;
  EnableMainChar(true);
  if (m_SkallowinController) {
    // Starts from the plain swim again, since ShowThreat may have left the scared animation on.
    m_SkallowinController->ChangeAnim(ENumCollection::SkallowinAnim::Bot_Swim, true);
    m_SkallowinController->RandomSkin();
  }
  // Uses the colour last stored by RandomFlashTransitionColor, so the wave matches even if the
  // character appears after the draw.
  SetMainCharWaveColor(m_MainTransitionColor);
}

void CSceneTransitionManager::HideChar() { EnableMainChar(false); }

void CSceneTransitionManager::EnableMainChar(bool enable) {
  if (!m_SkallowinSkeGraphic) return;
  // The graphic draws as one renderer: its tint and its scale show or hide it.
  const float value = enable ? 1.0f : 0.0f;
  m_SkallowinSkeGraphic->color.a = value;
  // Scale becomes exactly 1 or 0, so a different authored scale does not survive the first call.
  m_SkallowinSkeGraphic->transform()->set_localScale({value, value, value});
}

// Caches the slot pointer per skeleton build. The pointer belongs to the skeleton, so callers
// fetch it here each time instead of keeping it. A slot that was not found is searched for again
// at the next call.
engine::Slot* CSceneTransitionManager::WaveSlot() {
  if (!m_SkallowinSkeGraphic) return m_SkallowinWaveSlot = nullptr;
  // A rebuilt skeleton has new slots.
  if (m_SkallowinWaveSlot != nullptr && m_WaveSlotBuild == m_SkallowinSkeGraphic->buildCount())
    return m_SkallowinWaveSlot;
  engine::Skeleton* skeleton = m_SkallowinSkeGraphic->skeleton();
  m_SkallowinWaveSlot = skeleton != nullptr ? skeleton->FindSlot(kWaveSlotName) : nullptr;
  m_WaveSlotBuild = m_SkallowinSkeGraphic->buildCount();
  return m_SkallowinWaveSlot;
}

void CSceneTransitionManager::SetMainCharWaveColor(engine::Color newColor) {
  if (engine::Slot* slot = WaveSlot()) slot->color = newColor;
}

engine::Color CSceneTransitionManager::GetRandomTransitionColor() const {
  if (m_TransitionColorArr.empty()) return engine::Color::White();
  // Counts on an exclusive upper end: 4 colours must give an index from 0 to 3.
  const int at = engine::Random::Range(0, static_cast<int>(m_TransitionColorArr.size()));
  return m_TransitionColorArr[static_cast<std::size_t>(at)];
}

// Draws one colour and shares it between the flash images, the threats' water chunks and the
// character's wave. It is also stored, for parts shown later.
void CSceneTransitionManager::RandomFlashTransitionColor() {
  // The cast gives null both for another kind and for no current kind, and then no colour is
  // drawn.
  auto* flash = dynamic_cast<CSceneTransitionFlash*>(m_CurTransitionController.get());
  if (flash == nullptr) return;
  const engine::Color color = GetRandomTransitionColor();
  m_MainTransitionColor = color;
  flash->SetTransitionColor(color);
  for (const auto& threat : m_ThreatControllerList) {
    if (threat) threat->SetWaterChunkColor(color);
  }
  SetMainCharWaveColor(color);
}

}  // namespace game
