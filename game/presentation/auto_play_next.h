#pragma once

// AutoPlayNext: once its source has been silent for `p_timeDelay` seconds,
// switches to the next source (activating its object, playing it at
// `p_volume`) and deactivates its own source's object. The frame after an
// application pause or resume is skipped, so a sound held by the pause is
// not taken for one that ended.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace game {

class AutoPlayNext : public engine::Component, public engine::IUpdate {
 public:
  engine::Ref<engine::AudioSource> p_thisAudio;  ///< the source waited on
  engine::Ref<engine::AudioSource> p_nextAudio;  ///< optional source switched to
  float p_timeDelay = 0.0f;                      ///< seconds of silence before switching
  float p_volume = 1.0f;                         ///< volume of the next source
  float p_runTime = 0.0f;                        ///< the countdown

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<AutoPlayNext>& t);

 private:
  bool m_pause = false;
};

}  // namespace game
