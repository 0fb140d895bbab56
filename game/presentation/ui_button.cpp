/*
 * Turns a tap on a HUD button into its action, and keeps a group down to the button kind that was
 * last shown. OnClick picks the handler by kind. HOME is the one kind with state: its first tap
 * changes the look and starts a clock, and what comes first, the second tap or the timeout,
 * decides what follows. Start collects the two looks of HOME, so it has to run before they can be
 * switched.
 */
#include "game/presentation/ui_button.h"

#include "engine/core/transform.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/foundation/time_watcher.h"
#include "game/foundation/utilities.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/ui_manager.h"
#include "game/presentation/ui_screen_main.h"

namespace game {
namespace {

constexpr float kHomeConfirmSeconds = 2.5f;

void PlayClick(AudioManager* player, const std::string& clip) {
  if (player != nullptr) player->PlayNewSoundV1(clip, 1.0f, false, false, nullptr);
}

}  // namespace

PIMBLE_REGISTER_COMPONENT(UIButton);

void UIButton::Reflect(engine::TypeBuilder<UIButton>& t) {
  t.Field("p_screenMain", &UIButton::p_screenMain, "its screen")
      .Field("p_buttonName", &UIButton::p_buttonName, "its kind")
      .Field("p_group", &UIButton::p_group, "its group")
      .Method("OnClick", &UIButton::OnClick)
      .Method("HomeDefaultEvent", &UIButton::HomeDefaultEvent)
      .Method("BackDefaultEvent", &UIButton::BackDefaultEvent)
      .Method("ClickDefaultEvent", &UIButton::ClickDefaultEvent)
      .Method("ResetChooseCarAlbum", &UIButton::ResetChooseCarAlbum);
}

void UIButton::Start() {
  m_AudioManager = AudioManager::Instance();
  if (p_buttonName != BUTTON_FUNTION::HOME) return;
  // The order of the children matters: child 0 is the normal look and child 1 the one that asks
  // for a second tap.
  m_homeImages.clear();
  for (engine::Transform* child : transform()->children()) m_homeImages.emplace_back(child->gameObject());
  ShowHomeMain();
}

void UIButton::OnClick() {
  switch (p_buttonName) {
    case BUTTON_FUNTION::HOME:
      HomeDefaultEvent();
      break;
    case BUTTON_FUNTION::BACK:
      BackDefaultEvent();
      break;
    case BUTTON_FUNTION::NEXT:
    case BUTTON_FUNTION::RETRY:
      ClickDefaultEvent();
      break;
  }
}

void UIButton::Show() {
  // The group is collected once, at the first call that finds a screen; buttons added to the
  // screen's list later are not noticed. Without a screen the flag stays false, so a later call
  // tries again.
  if (!m_sameGroupFound && p_screenMain) {
    m_sameGroupFound = true;
    for (const auto& button : p_screenMain->p_groupButtons) {
      if (button && button->p_group == p_group) m_sameGroup.push_back(button);
    }
  }
  for (const auto& button : m_sameGroup) {
    // Kinds are compared, not objects: showing NEXT hides a BACK and a RETRY of the group but
    // leaves a second NEXT as it is.
    if (button && button->p_buttonName != p_buttonName) button->gameObject()->SetActive(false);
  }
  gameObject()->SetActive(true);
}

void UIButton::HomeDefaultEvent() {
  // The player of the scene the HUD first showed in; a HUD kept across
  // loads taps silently once that scene is gone.
  PlayClick(m_AudioManager.get(), "Pop");
  if (m_isReturnHome) {
    UIManager::DeployFade([] {
      // The game state of this moment, not one seen earlier: an earlier
      // one may have been ended and replaced since.
      if (GameManager::HasInstance()) GameManager::Instance()->FreeMemory();
      Utilities::LoadSceneByName(GlobalDefine::PIMBLECAR_SCENE_INTRO);
    });
    return;
  }
  ShowHomeSub();
  m_isReturnHome = true;
  m_clock = TimeWatcher::CreateClock(kHomeConfirmSeconds, false, false);
  engine::Ref<UIButton> self(this);
  m_clock->OnTimeOut.Subscribe(this, [self] {
    // A tap 3 s after the first finds the flag cleared here and counts as a first tap again.
    if (!self) return;
    self->ShowHomeMain();
    self->m_isReturnHome = false;
    self->m_clock.reset();
  });
}

void UIButton::BackDefaultEvent() {
  PlayClick(AudioManager::Instance(), "Back-car");
  UIManager::DeployFade([] { Utilities::LoadSceneByName(GlobalDefine::PIMBLECAR_SCENE_MENU); });
}

void UIButton::ClickDefaultEvent() {
  PlayClick(AudioManager::Instance(), "Back-car");
  // The action stays set after the call, so each further tap runs it again.
  if (OnClickEvent) OnClickEvent();
}

void UIButton::ShowHomeMain() { ShowHomeImage(0, 1); }

void UIButton::ShowHomeSub() { ShowHomeImage(1, 0); }

void UIButton::ShowHomeImage(std::size_t shown, std::size_t hidden) {
  // With fewer than two children no look changes, but the second tap is still required.
  if (m_homeImages.size() < 2) return;
  if (m_homeImages[shown]) m_homeImages[shown]->SetActive(true);
  if (m_homeImages[hidden]) m_homeImages[hidden]->SetActive(false);
}

void UIButton::ResetChooseCarAlbum() { GameManager::Instance()->p_IsPlayGameAlbum = false; }

}  // namespace game
