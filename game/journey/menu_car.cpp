/*
 * Carries a vehicle choice from tap to scene change as a chain of completions: OnClickCar grows
 * the button, SetScaleOriginal stores the choice and shrinks it, and WaitForOnClick loads the
 * storyboard. Two static flags are shared by all buttons, one letting a single pick through, the
 * other a single automatic tap after an album visit. The sizing component stays off while the
 * tweens drive the scale.
 */
#include "game/journey/menu_car.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/game_utils.h"
#include "game/journey/circle_menu_rotation.h"
#include "game/journey/menu_controller_car.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/loading_texture.h"

namespace game {

void MenuCar::Reflect(engine::TypeBuilder<MenuCar>& t) {
  t.Field("p_carType", &MenuCar::p_carType, "the button's vehicle")
      .Field("p_characterPlayable", &MenuCar::p_characterPlayable, "characters this vehicle plays with")
      .Field("p_AudioNameCar", &MenuCar::p_AudioNameCar, "with the clip set, the name voice plays")
      .Field("p_ClipNameCar", &MenuCar::p_ClipNameCar, "the vehicle's name voice")
      .Method("OnClickCar", &MenuCar::OnClickCar)
      .Method("SetScaleOriginal", &MenuCar::SetScaleOriginal)
      .Method("ChooseCarAlbum", &MenuCar::ChooseCarAlbum);
}

void MenuCar::Awake() { m_ScaleMenuClass = gameObject()->GetComponent<ScaleMenuCar>(); }

void MenuCar::Start() {
  // Both flags are cleared before ChooseCarAlbum, which gives up when the album flag is still set.
  ST_IsClick = false;
  ST_IsPlayGameAlbum = false;
  ChooseCarAlbum();
}

void MenuCar::OnDestroy() {
  // The handler captures this button, so it is removed before the button goes. m_pack is set only
  // where the subscription was made.
  if (m_pack) m_pack->OnLoadingComplete.Unsubscribe(m_packToken);
  m_pack = engine::Ref<LoadingTexture>();
}

void MenuCar::ChooseCarAlbum() {
  GameManager* game = GameManager::Instance();
  if (ST_IsPlayGameAlbum || !game->p_IsPlayGameAlbum || p_carType != game->CarType) return;
  ST_IsPlayGameAlbum = true;
  LoadingTexture* pack = LoadingTexture::Instance();
  if (pack == nullptr) return;
  // The pack raises its completion once; when it finished before this
  // button started, the event is gone: tap at the end of this frame, once
  // every button has started (each start reopens the menu's taps).
  if (pack->IsLoadingComplete()) {
    GameUtils::DelayOneFrameCallback(*this, [this] { OnClickCar(); });
    return;
  }
  m_pack = engine::Ref<LoadingTexture>(pack);
  m_packToken = pack->OnLoadingComplete.Subscribe(this, [this] { OnClickCar(); });
}

void MenuCar::OnClickCar() {
  if (ST_IsClick) return;
  engine::Transform* self = transform();
  m_ScaleOld = self->localScale();
  m_ScaleNew = {m_ScaleOld.x + 0.3f, m_ScaleOld.y + 0.3f, 1.0f};

  GameManager* game = GameManager::Instance();
  const MenuControllerCar* controller = MenuControllerCar::Instance();
  const bool open = controller != nullptr && controller->p_isActiveClick;
  // The return from an album skips the one-second tap gate; an ordinary tap needs the controller
  // to have opened it.
  if (!game->p_IsPlayGameAlbum && !open) return;

  if (m_ScaleMenuClass) {
    ST_IsClick = true;
    m_ScaleMenuClass->set_enabled(false);
    if (game->p_IsPlayGameAlbum) {
      if (CircleMenuRotation* wheel = CircleMenuRotation::ST_Instance()) wheel->ScrollMenu(game->CarType);
      // An album return uses fixed sizes in place of the measured ones: the button starts at 1.4,
      // grows to 1.7 and later shrinks back to 1.4.
      self->set_localScale({1.4f, 1.4f, 1.4f});
      m_ScaleOld = self->localScale();
      m_ScaleNew = {1.7f, 1.7f, 1.0f};
    }
    engine::tween::Scale(self, m_ScaleNew, kGrowSeconds).OnComplete([this] { SetScaleOriginal(); }, this);
  }
  PlayNameVoice();
}

void MenuCar::PlayNameVoice() {
  if (!p_AudioNameCar || !p_ClipNameCar) return;
  const std::string& name = GameManager::Instance()->p_NameCarAudio;
  // The clip takes the name that playback asks for, and is removed and added again after the
  // renaming so the manager receives it under that name.
  p_ClipNameCar->set_name(name);
  AudioManager* audio = AudioManager::Instance();
  if (audio == nullptr) return;
  audio->RemoveAudioClip(p_ClipNameCar);
  audio->AddAudioClip(p_ClipNameCar);
  audio->PlayNewSoundV1(name, 1.0f, false, true, nullptr);
}

void MenuCar::SetScaleOriginal() {
  GameManager* game = GameManager::Instance();
  game->GameFlow = GAME_FLOW::BEGIN_STB;
  game->CarType = p_carType;
  game->RandomCharacter(p_characterPlayable, game->p_IsPlayGameAlbum);
  // Cleared only after RandomCharacter has been given the flag; the other order would make every
  // pick look like an ordinary tap.
  game->p_IsPlayGameAlbum = false;
  engine::tween::Scale(transform(), m_ScaleOld, kShrinkSeconds)
      .OnComplete([this] { StartRoutine(WaitForOnClick()); }, this);
}

engine::Routine MenuCar::WaitForOnClick() {
  if (m_ScaleMenuClass) m_ScaleMenuClass->set_enabled(true);
  co_await engine::WaitForSeconds{kLoadDelaySeconds};
  GameManager::Instance()->LoadStoryboard();
}

PIMBLE_REGISTER_COMPONENT(MenuCar);

}  // namespace game
