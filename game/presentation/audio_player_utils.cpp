/*
 * Steps several timers over two sources. Start loads the shared countdown, then each Update
 * handles replay, mute, unmute and next source in that order. The replay test reads the enabled
 * flag that Mute clears, so a muted source is not replayed.
 */
#include "game/presentation/audio_player_utils.h"

#include "engine/core/time.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(AudioPlayerUtils);

void AudioPlayerUtils::Reflect(engine::TypeBuilder<AudioPlayerUtils>& t) {
  t.Field("p_audioSource", &AudioPlayerUtils::p_audioSource, "the timed source")
      .Field("p_nextAudioSource", &AudioPlayerUtils::p_nextAudioSource, "optional source played after it")
      .Field("p_unmuteAfter", &AudioPlayerUtils::p_unmuteAfter, "seconds until the sources are enabled")
      .Field("p_timeDelay", &AudioPlayerUtils::p_timeDelay, "seconds of silence before a replay")
      .Field("p_deactiveAffter", &AudioPlayerUtils::p_deactiveAffter, "seconds until the sources are muted")
      .Field("p_autoPlayNext", &AudioPlayerUtils::p_autoPlayNext, "play the next source after each replay")
      .Method("Mute", &AudioPlayerUtils::Mute)
      .Method("UnMute", &AudioPlayerUtils::UnMute);
}

void AudioPlayerUtils::Mute() {
  if (p_audioSource) p_audioSource->set_enabled(false);
  if (p_nextAudioSource) p_nextAudioSource->set_enabled(false);
}

void AudioPlayerUtils::UnMute() {
  if (p_audioSource) p_audioSource->set_enabled(true);
  if (p_nextAudioSource) p_nextAudioSource->set_enabled(true);
}

void AudioPlayerUtils::Start() {
  if (p_timeDelay > 0.0f) p_runTime = p_timeDelay;
  // Comes second, so it wins when both are set: with a delay of 2 and a mute after 5, the
  // countdown starts at 5.
  if (p_deactiveAffter > 0.0f) p_runTime = p_deactiveAffter;
  if (p_unmuteAfter > 0.0f) Mute();
}

void AudioPlayerUtils::Update() {
  const float dt = engine::Time::deltaTime();
  // Time counts only while the source is enabled and silent. With a delay of 2 and an unlooped
  // 3-second clip, replays start about 5 seconds apart.
  if (p_timeDelay > 0.0f && p_audioSource && p_audioSource->enabled() && !p_audioSource->isPlaying()) {
    p_runTime -= dt;
    if (p_runTime <= 0.0f) {
      p_audioSource->Play();
      p_runTime = p_timeDelay;
      if (p_autoPlayNext) {
        // A source without a clip gives 0, so the next source starts in this same update.
        p_audioSourceLenght = p_audioSource->clip() ? p_audioSource->clip()->length() : 0.0f;
        isPlayingAudioNext = false;
      }
    }
  }
  if (p_deactiveAffter > 0.0f) {
    p_runTime -= dt;
    if (p_runTime <= 0.0f) Mute();
  }
  if (p_unmuteAfter > 0.0f) {
    // The setting is its own countdown: once at 0 or below it closes this block, so the unmute
    // happens once.
    p_unmuteAfter -= dt;
    if (p_unmuteAfter <= 0.0f) UnMute();
  }
  if (p_autoPlayNext) {
    if (p_audioSourceLenght > 0.0f) p_audioSourceLenght -= dt;
    // The flag keeps the spent countdown from starting the next source every frame; a replay
    // clears it.
    if (p_audioSourceLenght <= 0.0f && !isPlayingAudioNext && p_nextAudioSource) {
      p_nextAudioSource->Play();
      isPlayingAudioNext = true;
    }
  }
}

}  // namespace game
