#pragma once

// UIManager: the scene's UI shell. It keeps a registry of the scene's
// screens and dialogs under the member names of SCREEN and DIALOG, shows
// and hides the HUD's buttons (loading the HUD template on first request
// when the scene data holds none) and runs the retry and album actions.
//
// One per scene, registered as Instance when created (a second copy
// destroys itself); with p_dontDestroyOnLoad it survives scene loads.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/enum_collection.h"
#include "game/presentation/ui_button.h"

namespace game {

class UIDialogVerify;
class UIScreenMain;

class UIManager : public engine::Component {
 public:
  /// Registry keys of screens.
  enum class SCREEN : std::int32_t { MAIN = 0 };
  /// Registry keys of dialogs.
  enum class DIALOG : std::int32_t { VERIFY = 1 };

  /// The scene's manager; null when the scene has none (never created here).
  static UIManager* Instance();

  engine::Ref<engine::Transform> p_screenRoot;  ///< parent of screens; a loaded HUD goes under it
  engine::Ref<engine::Transform> p_dialogRoot;  ///< parent of dialogs
  GAME_MODE p_gameMode{};                       ///< chooses the retry target
  CAR_TYPE p_carType = CAR_TYPE::POLICE_CAR;    ///< the vehicle whose minigame RETRY reloads
  bool p_dontDestroyOnLoad = false;             ///< keep the manager's object across scene loads

  /// The registry: key → screen or dialog object.
  std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> UICache;

  /// Adds the entry, or replaces the object of an existing key.
  void CachUI(const std::string& key, engine::GameObject* data);
  /// The object registered under `key`; null when none is, or when it was
  /// destroyed.
  engine::GameObject* GetUI(std::string_view key) const;
  /// Shows that button kind with the click action on the HUD, loading the
  /// HUD template first when none is registered.
  void ShowButtons(BUTTON_FUNTION btn, std::function<void()> btnEvent);
  /// Hides every listed kind on the registered HUD.
  void HideButton(const std::vector<BUTTON_FUNTION>& options);
  /// Hides every button of the group on the registered HUD.
  void HideButton(GROUP_TYPE group);
  /// Opens the parental gate registered under "VERIFY" with `callback` as
  /// the action a right answer runs; null (nothing runs) when none is.
  UIDialogVerify* ShowVerify(std::function<void()> callback, std::function<void()> onShow,
                             std::function<void()> onClose);
  /// Loads the retry target directly, without the overlay.
  void OnClickRetry();
  /// Fades to the album.
  void OnSnapshot();
  /// Shows the screen and dialog roots at full opacity.
  void Init();

  /// Runs `action` once the Fade overlay covers the screen, or at once when
  /// no overlay can be built, so a scene change never hangs on it.
  static void DeployFade(std::function<void()> action);
  /// The scene RETRY loads; empty for a mode or vehicle without one.
  static std::string_view RetryScene(GAME_MODE mode, CAR_TYPE car);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<UIManager>& t);

 private:
  UIScreenMain* RegisteredMain() const;
};

}  // namespace game

template <>
struct engine::EnumInfo<game::UIManager::SCREEN> {
  static constexpr auto members =
      std::to_array<engine::EnumMember<game::UIManager::SCREEN>>({{game::UIManager::SCREEN::MAIN, "MAIN"}});
};

template <>
struct engine::EnumInfo<game::UIManager::DIALOG> {
  static constexpr auto members = std::to_array<engine::EnumMember<game::UIManager::DIALOG>>(
      {{game::UIManager::DIALOG::VERIFY, "VERIFY"}});
};
