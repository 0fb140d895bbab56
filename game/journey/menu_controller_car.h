#pragma once

// MenuControllerCar: the menu scene's controller (one per scene). At the
// menu's start it resets the wheel's speed factors, switches the main
// canvas's raycaster on and the dialog root's off, opens vehicle taps after
// 1 s and uncovers the scene; every frame it plays the four background
// voices in turn, each followed by its pause.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/graphic_raycaster.h"
#include "game/journey/circle_menu.h"

namespace game {

class MenuControllerCar : public engine::Component, public engine::IUpdate {
 public:
  /// Seconds after the menu's start at which vehicle taps are accepted.
  static constexpr float kTapGateSeconds = 1.0f;

  /// The controller of the current menu scene; null without one.
  static MenuControllerCar* Instance();

  engine::Ref<CircleMenu> circleMenu;                         ///< the wheel whose speeds are reset
  engine::Ref<engine::GraphicRaycaster> p_raycastUIMain;      ///< raycaster of the main canvas
  engine::Ref<engine::GraphicRaycaster> p_raycastDialogRoot;  ///< raycaster of the dialog root
  engine::Ref<engine::AudioSource> p_sound_1;                 ///< background voice 1
  engine::Ref<engine::AudioSource> p_sound_2;
  engine::Ref<engine::AudioSource> p_sound_3;
  engine::Ref<engine::AudioSource> p_sound_4;
  float p_deltaSound_1 = 0.0f;  ///< pause after voice 1, seconds
  float p_deltaSound_2 = 0.0f;
  float p_deltaSound_3 = 0.0f;
  float p_deltaSound_4 = 0.0f;
  bool p_loop = false;           ///< start again with voice 1 after voice 4
  bool p_isActiveClick = false;  ///< vehicle taps accepted

  float m_runtime = 0.0f;      ///< time left before the next voice
  bool m_isPlaySound = false;  ///< the voice sequence runs
  int m_index = 1;             ///< the next voice, 1..4

  /// Starts voice `index` (1..4) and waits its clip's length plus its pause;
  /// any other index plays nothing.
  void PlaySound(int index);
  /// Main canvas raycaster on, dialog root raycaster off.
  void RaycastUIMain();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<MenuControllerCar>& t);
};

}  // namespace game
