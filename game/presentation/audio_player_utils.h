#pragma once

// AudioPlayerUtils: timed control of one source and an optional next one:
// a delayed unmute, a replay every `p_timeDelay` seconds of silence, an
// automatic mute after `p_deactiveAffter` seconds, and playing the next
// source once the replayed clip has run its length. The replay and the
// automatic mute share one countdown. Muting disables the sources.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace game {

class AudioPlayerUtils : public engine::Component, public engine::IUpdate {
 public:
  engine::Ref<engine::AudioSource> p_audioSource;      ///< the timed source
  engine::Ref<engine::AudioSource> p_nextAudioSource;  ///< optional source played after it
  float p_unmuteAfter = 0.0f;     ///< above 0: sources start disabled and are enabled after this many seconds
  float p_timeDelay = 0.0f;       ///< above 0: replay after this many seconds of silence
  float p_deactiveAffter = 0.0f;  ///< above 0: mute after this many seconds
  bool p_autoPlayNext = false;    ///< play the next source after each replay's clip length
  float p_runTime = 0.0f;         ///< the shared countdown
  float p_audioSourceLenght = 0.0f;  ///< countdown to the next source
  bool isPlayingAudioNext = false;   ///< the next source played since the last replay

  void Mute();
  void UnMute();

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<AudioPlayerUtils>& t);
};

}  // namespace game
