/*
 * Drives the HUD's buttons. Start fills Cache from p_groupButtons and registers the HUD with the
 * manager; after that ShowHome and its siblings go through ShowKind and the cache. ShowButton and
 * the hide methods scan p_groupButtons directly, so they do not depend on Start having run. Hiding
 * only deactivates a button's object and leaves its click action in place for the next show.
 */
#include "game/presentation/ui_screen_main.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/reflect/enum_info.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(UIScreenMain);

void UIScreenMain::Reflect(engine::TypeBuilder<UIScreenMain>& t) {
  t.Field("p_screen", &UIScreenMain::p_screen, "its registry key")
      .Field("p_groupButtons", &UIScreenMain::p_groupButtons, "every button of the HUD, one per kind at most")
      .Field("p_showRetryButton", &UIScreenMain::p_showRetryButton, "show RETRY wired to the manager's retry")
      .Method("HideAll", &UIScreenMain::HideAll)
      .Method("ShowBasicButtons", &UIScreenMain::ShowBasicButtons);
}

void UIScreenMain::Start() {
  Cache.clear();
  for (const auto& member : engine::EnumDeclared<BUTTON_FUNTION>()) {
    for (const auto& button : p_groupButtons) {
      // emplace keeps the first button of a kind, so a duplicate later in the list is not cached.
      if (button && button->p_buttonName == member.value) Cache.emplace(std::string(member.name), button);
    }
  }
  // A HUD in a scene without a manager stays unregistered and shows no
  // RETRY: there is no manager to retry with.
  UIManager* manager = UIManager::Instance();
  if (manager == nullptr) return;
  manager->CachUI(engine::EnumString(p_screen), gameObject());
  if (p_showRetryButton) {
    engine::Ref<UIManager> retry(manager);
    // The click may come after the manager is gone, so the action holds a Ref and tests it rather
    // than keeping the raw pointer.
    ShowButton(BUTTON_FUNTION::RETRY, [retry] {
      if (retry) retry->OnClickRetry();
    });
  }
}

void UIScreenMain::ShowButton(BUTTON_FUNTION btnName, std::function<void()> click) {
  for (const auto& button : p_groupButtons) {
    if (!button || button->p_buttonName != btnName) continue;
    button->Show();
    // Copied, not moved: a second button of the same kind needs the action too.
    button->OnClickEvent = click;
  }
}

void UIScreenMain::HideButton(BUTTON_FUNTION btnName) {
  for (const auto& button : p_groupButtons) {
    if (button && button->p_buttonName == btnName) button->gameObject()->SetActive(false);
  }
}

void UIScreenMain::HideGroupButton(GROUP_TYPE group) {
  for (const auto& button : p_groupButtons) {
    if (button && button->p_group == group) button->gameObject()->SetActive(false);
  }
}

void UIScreenMain::HideAll() {
  for (const auto& button : p_groupButtons) {
    if (button) button->gameObject()->SetActive(false);
  }
}

// With a live cached button, onClick is dropped and the button keeps the action it has; otherwise
// ShowButton overwrites the action with onClick.
void UIScreenMain::ShowKind(BUTTON_FUNTION kind, std::function<void()> onClick) {
  auto it = Cache.find(engine::EnumName(kind));
  if (it != Cache.end() && it->second) {
    it->second->Show();
    return;
  }
  ShowButton(kind, std::move(onClick));
}

void UIScreenMain::ShowHome(std::function<void()> onClick) {
  ShowKind(BUTTON_FUNTION::HOME, std::move(onClick));
}
void UIScreenMain::ShowBack(std::function<void()> onClick) {
  ShowKind(BUTTON_FUNTION::BACK, std::move(onClick));
}
void UIScreenMain::ShowNext(std::function<void()> onClick) {
  ShowKind(BUTTON_FUNTION::NEXT, std::move(onClick));
}
void UIScreenMain::ShowRetry(std::function<void()> onClick) {
  ShowKind(BUTTON_FUNTION::RETRY, std::move(onClick));
}

// The nulls count only for a kind without a cached button, where ShowButton stores them as empty
// actions.
void UIScreenMain::ShowBasicButtons() {
  ShowHome(nullptr);
  ShowNext(nullptr);
}

}  // namespace game
