#pragma once

// Volume fades of audio sources, on the generic tween.

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace engine {

/// Fades the source's volume to `endVolume` over `duration` seconds; the
/// tween dies with the source.
inline tween::Tween DOFade(AudioSource* source, float endVolume, float duration) {
  if (source == nullptr) return {};
  Ref<AudioSource> ref(source);
  return tween::To<float>(
      source, [ref] { return ref ? ref->volume() : 0.0f; },
      [ref](float v) {
        if (ref) ref->set_volume(v);
      },
      endVolume, duration);
}

}  // namespace engine
