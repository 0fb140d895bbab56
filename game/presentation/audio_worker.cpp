/*
 * Carries one sound from start to end. Play marks it started, Tick copies the settings to the
 * source and watches for the end, and both Tick and Kill close it through Finish. Finish passes
 * the worker on by shared_from_this, so a worker must be owned by a shared_ptr.
 */
#include "game/presentation/audio_worker.h"

#include "engine/core/game_object.h"
#include "game/presentation/audio_manager.h"

namespace game {

AudioWorker::AudioWorker(AudioManager* manager, std::string clipName, float volume, bool isLoop,
                         bool doPlayOnAwake, std::function<void()> callback)
    : m_Volume(volume),
      m_IsLoop(isLoop),
      m_DoPlayOnAwake(doPlayOnAwake),
      m_AudioManager(manager),
      m_AudioClipName(std::move(clipName)),
      m_CallBack(std::move(callback)) {}

void AudioWorker::Play() {
  if (!HasSourceAndClip()) return;
  m_AudioSource->Play();
  // Tick ends only started workers; without this mark, one not yet played would look like a sound
  // that is over.
  m_StartedPlaying = true;
}

void AudioWorker::Stop() {
  if (HasSourceAndClip()) m_AudioSource->Stop();
}

void AudioWorker::Pause() {
  if (!HasSourceAndClip()) return;
  m_IsPaused = true;
  m_AudioSource->Pause();
}

void AudioWorker::UnPause() {
  if (!HasSourceAndClip()) return;
  m_IsPaused = false;
  m_AudioSource->UnPause();
}

void AudioWorker::Reset() {
  if (m_AudioSource) m_AudioSource->set_time(0.0f);
}

void AudioWorker::Kill(bool doExecuteCallback) {
  if (m_Finished) return;
  // Finishing comes before the callback, so a callback that kills this same worker returns at the
  // flag.
  Finish();
  if (doExecuteCallback && m_CallBack) m_CallBack();
}

void AudioWorker::Finish() {
  m_Finished = true;
  if (engine::AudioSource* source = m_AudioSource.get()) {
    source->Stop();
    engine::Destroy(source);
  }
  if (AudioManager* manager = m_AudioManager.get()) manager->RemoveWorker(shared_from_this());
  // With the reference empty, later calls to Play, Stop, Pause or Reset do nothing.
  m_AudioSource.reset();
}

void AudioWorker::Tick() {
  if (m_Finished) return;
  if (HasSourceAndClip()) {
    m_AudioSource->set_volume(m_Volume);
    m_AudioSource->set_loop(m_IsLoop);
    m_AudioSource->set_playOnAwake(m_DoPlayOnAwake);
  }
  // A paused source reads as not playing; pausing must not end the sound.
  if (!m_IsLoop && m_StartedPlaying && !m_IsPaused && !IsPlaying()) {
    Finish();
    if (m_CallBack) m_CallBack();
  }
}

bool AudioWorker::IsPlaying() const { return HasSourceAndClip() && m_AudioSource->isPlaying(); }

bool AudioWorker::DidFinish() const { return !m_IsLoop && m_StartedPlaying && !IsPlaying(); }

float AudioWorker::Progress() const {
  // Guards the division below. Position 22050 in a clip of 44100 frames gives 0.5.
  if (!HasSourceAndClip() || m_AudioClip->frames() <= 0) return 0.0f;
  return static_cast<float>(m_AudioSource->timeSamples()) / static_cast<float>(m_AudioClip->frames());
}

}  // namespace game
