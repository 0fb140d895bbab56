#pragma once

// UIButton: one HUD button. HOME asks for a second tap within 2.5 s and
// then ends the game state and returns to the intro; BACK returns to the
// menu; NEXT and RETRY run the action handed to them. Showing a button
// hides the other kinds of its group.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/clock.h"
#include "game/foundation/enum_collection.h"
#include "game/foundation/named_enum.h"

PIMBLE_NAMED_ENUM(game, GROUP_TYPE, (LEFT, 0), (RIGHT, 1));

namespace game {

class AudioManager;
class UIScreenMain;

class UIButton : public engine::Component {
 public:
  std::function<void()> OnClickEvent;                  ///< the click action of NEXT and RETRY; may be unset
  engine::Ref<UIScreenMain> p_screenMain;              ///< its screen
  BUTTON_FUNTION p_buttonName = BUTTON_FUNTION::HOME;  ///< its kind
  GROUP_TYPE p_group = GROUP_TYPE::LEFT;               ///< its group

  /// The handler the HUD data wires to the button.
  void OnClick();
  /// Shows this button and hides the other kinds of its group.
  void Show();
  void HomeDefaultEvent();
  void BackDefaultEvent();
  void ClickDefaultEvent();
  /// HOME's looks: the normal one, or the one that asks for a second tap.
  void ShowHomeMain();
  void ShowHomeSub();
  /// Clears the album flag of the game state (a handler for scene data).
  void ResetChooseCarAlbum();

  /// HOME has been tapped once and waits for the confirming tap.
  bool IsReturnHome() const { return m_isReturnHome; }

  void Start() override;

  static void Reflect(engine::TypeBuilder<UIButton>& t);

 private:
  void ShowHomeImage(std::size_t shown, std::size_t hidden);

  std::vector<engine::Ref<UIButton>> m_sameGroup;
  bool m_sameGroupFound = false;
  std::shared_ptr<Clock> m_clock;
  std::vector<engine::Ref<engine::GameObject>> m_homeImages;
  engine::Ref<AudioManager> m_AudioManager;
  bool m_isReturnHome = false;
};

}  // namespace game
