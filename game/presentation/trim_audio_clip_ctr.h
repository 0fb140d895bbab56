#pragma once

// TrimAudioClipCtr: at the first frame, gives each source of its object
// whose clip is named in the list a copy of that clip with the quiet start
// and end cut off; other sources keep their clips.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace game {

class TrimAudioClipCtr : public engine::Component {
 public:
  static constexpr float kTrimValue = 0.05f;

  std::vector<std::string> m_ListNameAudioClipTrim;  ///< names of the clips to trim

  void Start() override;

  static void Reflect(engine::TypeBuilder<TrimAudioClipCtr>& t) {
    t.Field("m_ListNameAudioClipTrim", &TrimAudioClipCtr::m_ListNameAudioClipTrim,
            "names of the clips to trim");
  }

 private:
  std::vector<engine::Ref<engine::AudioSource>> m_ArrAudioSource;
};

}  // namespace game
