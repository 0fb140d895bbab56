/*
 * Passes the scene's clips to the shared AudioManager at start; an empty list returns without
 * requesting the manager.
 */
#include "game/presentation/audio_clip_getter.h"

#include "game/presentation/audio_manager.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(AudioClipGetter);

void AudioClipGetter::Start() {
  if (p_AudioClipList.empty()) return;
  AudioManager* manager = AudioManager::Instance();
  for (const auto& clip : p_AudioClipList) manager->AddAudioClip(clip);
}

}  // namespace game
