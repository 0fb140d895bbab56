/*
 * Writes frame-rate, vertical sync and sleep values into the engine's application settings on
 * waking, and offers a separate switch that pauses the audio listener.
 */
#include "game/foundation/game_settings.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "game/foundation/global_define.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(GameSettings);

// Starts at the high frame rate each time, whatever SetPowerSavingMode chose earlier, since no
// choice is stored here.
void GameSettings::Awake() {
  SetVsyncMode();
  SetPowerSavingMode(false);
  SetSleepingMode();
}

void GameSettings::SetVsyncMode() { engine::Engine::current().application().vSyncCount = 0; }

void GameSettings::SetPowerSavingMode(bool enable) {
  engine::Engine::current().application().targetFrameRate =
      enable ? GlobalDefine::LOW_FPS_MODE : GlobalDefine::HIGH_FPS_MODE;
}

void GameSettings::SetSleepingMode() {
  engine::Engine::current().application().sleepTimeout = engine::ApplicationSettings::kNeverSleep;
}

void GameSettings::SetSoundMode(bool enable) { engine::AudioListener::set_pause(!enable); }

}  // namespace game
