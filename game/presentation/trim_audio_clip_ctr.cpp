/*
 * Swaps the clips of this object's sources for trimmed copies, once, in Start. It gathers the
 * sources, then walks the list of names.
 */
#include "game/presentation/trim_audio_clip_ctr.h"

#include "engine/core/game_object.h"
#include "game/presentation/c_trim_audio_clip.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(TrimAudioClipCtr);

void TrimAudioClipCtr::Start() {
  m_ArrAudioSource.clear();
  for (engine::AudioSource* source : gameObject()->GetComponents<engine::AudioSource>()) {
    m_ArrAudioSource.emplace_back(source);
  }
  for (const std::string& name : m_ListNameAudioClipTrim) {
    for (const auto& source : m_ArrAudioSource) {
      if (!source || !source->clip() || source->clip()->name() != name) continue;
      source->set_clip(CTrimAudioClip::TrimAudioClip(source->clip(), kTrimValue));
      // One list entry trims at most one source, the first whose clip matches.
      break;
    }
  }
}

}  // namespace game
