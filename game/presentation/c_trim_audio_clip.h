#pragma once

// CTrimAudioClip: plays, looped, a copy of its clip with the quiet start
// and end cut off. TrimAudioClip is what TrimAudioClipCtr uses too.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace game {

class CTrimAudioClip : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> m_AudioToTrim;  ///< the clip to trim
  float m_TrimValue = 0.05f;                         ///< samples at or below this are quiet
  bool m_RunOnStart = true;                          ///< play the trimmed copy at the first frame

  /// A copy from the sample frame holding the first value above
  /// `trimValue` up to, not including, the frame holding the last one
  /// (signed: negative values never count). Cuts fall on frame boundaries,
  /// so channels stay in step. The clip itself when no value is above the
  /// threshold; null for null.
  static std::shared_ptr<engine::AudioClip> TrimAudioClip(const std::shared_ptr<engine::AudioClip>& audioClip,
                                                          float trimValue);

  void Start() override;

  static void Reflect(engine::TypeBuilder<CTrimAudioClip>& t);

 private:
  engine::Ref<engine::AudioSource> m_Source;
};

}  // namespace game
