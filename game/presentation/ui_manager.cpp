/*
 * Keeps the one current UI manager and a table of screens and dialogs by name, through which the
 * rest of the game reaches them. Panels enter the table through CachUI, and button and gate
 * requests look them up there. The HUD is the exception that is made on demand: the first request
 * to show a button loads it if none is registered. Scene changes started here go either straight
 * to the loader or through the fade.
 */
#include "game/presentation/ui_manager.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/static_state.h"
#include "engine/scene_io/scene_builder.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas_group.h"
#include "game/foundation/framework_enums.h"
#include "game/foundation/global_define.h"
#include "game/foundation/utilities.h"
#include "game/presentation/scene_transition_manager.h"
#include "game/presentation/ui_dialog_verify.h"
#include "game/presentation/ui_screen_main.h"

namespace game {
namespace {

engine::Static<engine::Ref<UIManager>> g_instance{};

constexpr std::string_view kScreenFolder = "UI/Screen/";
constexpr std::string_view kMainScreenName = "UIScreenMain";

void ShowRoot(const engine::Ref<engine::Transform>& root) {
  if (!root) return;
  root->gameObject()->SetActive(true);
  // A root left transparent would stay invisible though active, so its alpha is raised as well.
  if (auto* group = root->gameObject()->GetComponent<engine::CanvasGroup>()) group->set_alpha(1.0f);
}

}  // namespace

PIMBLE_REGISTER_COMPONENT(UIManager);

void UIManager::Reflect(engine::TypeBuilder<UIManager>& t) {
  t.Field("p_screenRoot", &UIManager::p_screenRoot, "parent of screens; a loaded HUD goes under it")
      .Field("p_dialogRoot", &UIManager::p_dialogRoot, "parent of dialogs")
      .Field("p_gameMode", &UIManager::p_gameMode, "chooses the retry target")
      .Field("p_carType", &UIManager::p_carType, "the vehicle whose minigame RETRY reloads")
      .Field("p_dontDestroyOnLoad", &UIManager::p_dontDestroyOnLoad, "keep the manager across scene loads")
      .Method("OnClickRetry", &UIManager::OnClickRetry)
      .Method("OnSnapshot", &UIManager::OnSnapshot)
      .Method("Init", &UIManager::Init);
}

UIManager* UIManager::Instance() { return g_instance.get().get(); }

void UIManager::Awake() {
  // The first manager wins. A later one destroys its whole object and returns before it touches
  // the registration.
  if (g_instance.get()) {
    engine::Destroy(gameObject());
    return;
  }
  g_instance = engine::Ref<UIManager>(this);
  UICache.clear();
  if (p_dontDestroyOnLoad) gameObject()->DontDestroyOnLoad();
}

void UIManager::Start() { Init(); }

void UIManager::OnDestroy() {
  // Only the registered manager clears the entry; a rejected duplicate being destroyed must leave
  // the first one in place.
  if (g_instance.get().get() == this) g_instance = engine::Ref<UIManager>();
}

// A second object under the same key replaces the first. Screens and dialogs share this table, so
// their enum names must not coincide.
void UIManager::CachUI(const std::string& key, engine::GameObject* data) { UICache[key] = data; }

engine::GameObject* UIManager::GetUI(std::string_view key) const {
  auto it = UICache.find(key);
  if (it == UICache.end()) return nullptr;
  engine::GameObject* object = it->second.get();
  // An object already on its way out counts as gone.
  return object != nullptr && !object->pendingDestroy() ? object : nullptr;
}

// Null when no HUD is registered, when it is gone or being destroyed, or when the object lacks the
// UIScreenMain component.
UIScreenMain* UIManager::RegisteredMain() const {
  engine::GameObject* hud = GetUI(engine::EnumName(SCREEN::MAIN));
  return hud != nullptr ? hud->GetComponent<UIScreenMain>() : nullptr;
}

void UIManager::ShowButtons(BUTTON_FUNTION btn, std::function<void()> btnEvent) {
  // Later calls reuse the registered HUD. Once that HUD is destroyed the lookup fails, and the
  // code below loads a new one.
  if (UIScreenMain* hud = RegisteredMain()) {
    hud->ShowButton(btn, std::move(btnEvent));
    return;
  }
  const std::string path = std::string(kScreenFolder) + std::string(kMainScreenName);
  engine::Resources& resources = engine::Engine::current().resources();
  // A scene without the template shows nothing, and says nothing.
  const auto file = resources.ContentFile("resources/" + path + ".json");
  // With the error code, exists reports a failed file query as false instead of throwing, so it
  // ends like a missing template.
  std::error_code missing;
  if (!file || !std::filesystem::exists(*file, missing)) return;
  auto prefab = resources.LoadPrefab(path);
  if (!prefab) return;
  engine::GameObject* hud = engine::Instantiate(*prefab, p_screenRoot.get());
  if (hud == nullptr) return;
  // Registered before the button is shown, so the next ShowButtons or HideButton finds this HUD
  // instead of loading another.
  CachUI(std::string(engine::EnumName(SCREEN::MAIN)), hud);
  if (auto* screen = hud->GetComponent<UIScreenMain>()) screen->ShowButton(btn, std::move(btnEvent));
}

void UIManager::HideButton(const std::vector<BUTTON_FUNTION>& options) {
  // Hiding does not load a HUD: without one there is nothing to hide.
  UIScreenMain* hud = RegisteredMain();
  if (hud == nullptr) return;
  for (BUTTON_FUNTION option : options) hud->HideButton(option);
}

void UIManager::HideButton(GROUP_TYPE group) {
  if (UIScreenMain* hud = RegisteredMain()) hud->HideGroupButton(group);
}

// Returns null if no gate is registered; then none of the three callbacks is kept or run, and the
// caller has to handle that.
UIDialogVerify* UIManager::ShowVerify(std::function<void()> callback, std::function<void()> onShow,
                                      std::function<void()> onClose) {
  engine::GameObject* object = GetUI(engine::EnumName(DIALOG::VERIFY));
  auto* gate = object != nullptr ? object->GetComponent<UIDialogVerify>() : nullptr;
  if (gate == nullptr) return nullptr;
  // Both hooks must be set before the gate's ShowVerify, which runs OnShow during the call.
  gate->OnShow = std::move(onShow);
  gate->OnClose = std::move(onClose);
  gate->ShowVerify(std::move(callback));
  return gate;
}

// The vehicle matters only for MINIGAME; PUZZLE has a single scene. Any other mode gives an empty
// name, on which OnClickRetry does nothing.
std::string_view UIManager::RetryScene(GAME_MODE mode, CAR_TYPE car) {
  if (mode == GAME_MODE::PUZZLE) return GlobalDefine::PIMBLECAR_SCENE_PUZZLE;
  if (mode == GAME_MODE::MINIGAME) return GlobalDefine::MinigameScene(car);
  return {};
}

void UIManager::OnClickRetry() {
  const std::string_view scene = RetryScene(p_gameMode, p_carType);
  if (!scene.empty()) Utilities::LoadSceneByName(scene);
}

void UIManager::OnSnapshot() {
  DeployFade([] { Utilities::LoadSceneByName(GlobalDefine::PIMBLECAR_SCENE_SNAPSHOT); });
}

// Also callable from scene data; repeating it is harmless, as it only sets both roots active and
// opaque again.
void UIManager::Init() {
  ShowRoot(p_screenRoot);
  ShowRoot(p_dialogRoot);
}

// Needs no manager instance, so buttons can start a fade even in a scene without one.
void UIManager::DeployFade(std::function<void()> action) {
  CSceneTransitionManager::SafeDeloyTransition(std::move(action), ENumCollection::SceneTransitionType::Fade);
}

}  // namespace game
