#pragma once

// AudioClipGetter: placed in a scene, registers the scene's sound-effect
// clips with the AudioManager (creating it when needed) at its first
// frame, in list order.

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"

namespace game {

class AudioClipGetter : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> p_AudioClipList;  ///< clips registered under their names

  void Start() override;

  static void Reflect(engine::TypeBuilder<AudioClipGetter>& t) {
    t.Field("p_AudioClipList", &AudioClipGetter::p_AudioClipList, "clips registered under their names");
  }
};

}  // namespace game
