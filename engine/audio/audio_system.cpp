/*
 * Keeps a list of started sources and, in each animation step, mixes them before moving their time
 * on. Track uses the source's own tracked_ flag to refuse duplicates; Animate clears it once
 * Advance returns false, so the source can be tracked again.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace engine {
namespace {
const SubsystemRegistration<AudioSystem> kRegistration{90};
}

void AudioSystem::Track(AudioSource& source) {
  if (source.tracked_) return;
  source.tracked_ = true;
  sources_.emplace_back(&source);
}

void AudioSystem::MixFrame(float dt) {
  mixer_.BeginBlock(dt);
  if (applicationPaused_ || AudioListener::pause()) return;
  const float listener = AudioListener::volume();
  for (const Ref<AudioSource>& ref : sources_) {
    const AudioSource* source = ref.get();
    if (source == nullptr || !source->isPlaying() || source->mute_ || !source->clip_) continue;
    mixer_.Mix({source->clip_.get(), source->position_, source->delay_, source->pitch_,
                source->volume_ * listener, source->loop_});
  }
}

void AudioSystem::Animate(float dt) {
  if (mixer_.running()) MixFrame(dt);
  if (AudioListener::pause()) return;
  // Compacts in place, keeping start order: if the second of three sources ends, the third moves
  // to slot 1 and the size becomes 2.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    AudioSource* source = sources_[i].get();
    if (source == nullptr) continue;
    if (source->Advance(dt)) {
      sources_[kept++] = sources_[i];
    } else {
      source->tracked_ = false;
    }
  }
  sources_.resize(kept);
}

}  // namespace engine
