#pragma once

// GameSettings: placed in a scene, sets the frame rate, vertical sync and
// screen sleep at creation; its other switches are there for menus that
// may call them.

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"

namespace game {

class GameSettings : public engine::Component {
 public:
  void Awake() override;

  void SetVsyncMode();
  /// 30 frames per second when enabled, else 60.
  void SetPowerSavingMode(bool enable);
  void SetSleepingMode();
  /// Pauses the audio listener when disabled, resumes it when enabled.
  void SetSoundMode(bool enable);
  void SetNewsMode(bool /*enable*/) {}
  void SetNotificationMode(bool /*enable*/) {}

  static void Reflect(engine::TypeBuilder<GameSettings>& t) {
    t.Method("SetVsyncMode", &GameSettings::SetVsyncMode)
        .Method("SetPowerSavingMode", &GameSettings::SetPowerSavingMode)
        .Method("SetSleepingMode", &GameSettings::SetSleepingMode)
        .Method("SetSoundMode", &GameSettings::SetSoundMode);
  }
};

}  // namespace game
