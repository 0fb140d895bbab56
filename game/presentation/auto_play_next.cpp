/*
 * Waits out a silence on one source, then hands over to another object. OnEnable loads the
 * countdown, and Update spends it only while the source is silent. The pause event just sets a
 * flag, which the next Update clears.
 */
#include "game/presentation/auto_play_next.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(AutoPlayNext);

void AutoPlayNext::Reflect(engine::TypeBuilder<AutoPlayNext>& t) {
  t.Field("p_thisAudio", &AutoPlayNext::p_thisAudio, "the source waited on")
      .Field("p_nextAudio", &AutoPlayNext::p_nextAudio, "source switched to")
      .Field("p_timeDelay", &AutoPlayNext::p_timeDelay, "seconds of silence before switching")
      .Field("p_volume", &AutoPlayNext::p_volume, "volume of the next source");
}

void AutoPlayNext::Awake() {
  if (auto* audio = engine::Engine::current().Get<engine::AudioSystem>()) {
    audio->applicationPause.Subscribe(this, [self = engine::Ref<AutoPlayNext>(this)](bool) {
      // The event's argument is ignored, so pausing and resuming both cost one update.
      if (self) self->m_pause = true;
    });
  }
}

void AutoPlayNext::OnEnable() { p_runTime = p_timeDelay; }

void AutoPlayNext::Update() {
  if (m_pause) {
    m_pause = false;
    return;
  }
  if (!p_thisAudio || p_thisAudio->isPlaying()) return;
  p_runTime -= engine::Time::deltaTime();
  if (p_runTime > 0.0f) return;
  if (engine::AudioSource* next = p_nextAudio.get()) {
    next->gameObject()->SetActive(true);
    // Activating the object may already have started its source, and a playing one is not
    // restarted.
    if (!next->isPlaying()) next->Play();
    next->set_volume(p_volume);
  }
  // Runs without a next source too, so the own object goes off either way.
  p_thisAudio->gameObject()->SetActive(false);
}

}  // namespace game
