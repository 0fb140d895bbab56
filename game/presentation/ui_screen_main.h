#pragma once

// UIScreenMain: the HUD, a screen of up to four buttons (HOME, BACK, NEXT,
// RETRY). It registers itself with the scene's UIManager at its first
// frame and shows or hides its buttons by kind or by group.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/enum_collection.h"
#include "game/presentation/ui_button.h"
#include "game/presentation/ui_manager.h"

namespace game {

class UIScreenMain : public engine::Component {
 public:
  UIManager::SCREEN p_screen = UIManager::SCREEN::MAIN;  ///< its registry key
  std::vector<engine::Ref<UIButton>> p_groupButtons;     ///< every button of the HUD, one per kind at most
  bool p_showRetryButton = false;                        ///< show RETRY wired to the manager's retry

  /// Built at the first frame: kind name → the button of that kind.
  std::map<std::string, engine::Ref<UIButton>, std::less<>> Cache;

  /// Shows every listed button of that kind with `click` as its action.
  void ShowButton(BUTTON_FUNTION btnName, std::function<void()> click);
  void HideButton(BUTTON_FUNTION btnName);
  void HideGroupButton(GROUP_TYPE group);
  void HideAll();
  /// Show the cached button of that kind keeping its action, or, when none
  /// is cached yet, ShowButton with `onClick`.
  void ShowHome(std::function<void()> onClick);
  void ShowBack(std::function<void()> onClick);
  void ShowNext(std::function<void()> onClick);
  void ShowRetry(std::function<void()> onClick);
  /// HOME and NEXT.
  void ShowBasicButtons();

  void Start() override;

  static void Reflect(engine::TypeBuilder<UIScreenMain>& t);

 private:
  void ShowKind(BUTTON_FUNTION kind, std::function<void()> onClick);
};

}  // namespace game
