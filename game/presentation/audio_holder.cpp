/*
 * Plays voices one at a time on a single audio source, either singly on request or as a queue. The
 * PlayDirectSound and PlayRandomSounds forms narrow their choice to an index and end in PlaySound,
 * whereas PlayQueueSound only stores clips that Update starts later. Both modes share m_runtime:
 * it holds back the next single voice, and in queue mode it delays the queue. Update also counts
 * down the initial delay, after which it enables the source.
 */
#include "game/presentation/audio_holder.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(AudioHolder);

void AudioHolder::Reflect(engine::TypeBuilder<AudioHolder>& t) {
  t.Field("p_audioSource", &AudioHolder::p_audioSource, "the source every voice plays on")
      .Field("p_sounds", &AudioHolder::p_sounds, "the voices")
      .Field("p_delayActive", &AudioHolder::p_delayActive, "seconds the source stays disabled at the start")
      .Field("p_timeBetweenTwoSound", &AudioHolder::p_timeBetweenTwoSound,
             "minimum gap between two voices in seconds; 0 or less: none")
      .Field("p_activePlay", &AudioHolder::p_activePlay, "play the source's own clip when the delay ends");
}

void AudioHolder::Start() {
  if (!p_audioSource) p_audioSource = gameObject()->GetComponent<engine::AudioSource>();
  m_enableUpdate = false;
  // A queue counts this down before its first clip, so it begins one gap after the start at the
  // earliest.
  m_runtime = p_timeBetweenTwoSound;
  if (p_delayActive > 0.0f && p_audioSource) p_audioSource->set_enabled(false);
}

void AudioHolder::PutOn(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop) {
  p_audioSource->set_clip(clip);
  p_audioSource->set_volume(volume);
  p_audioSource->set_loop(loop);
}

void AudioHolder::ArmGapTimer(float seconds) {
  m_runtime = seconds;
  m_enableUpdate = true;
}

void AudioHolder::PlaySound(int index, float volume, bool loop, bool forcePlay, bool ignoreBetweenTime) {
  // The mode changes before the checks, so even a refused request pauses a queue; its waiting
  // clips stay until PlayQueueSound restores the mode.
  m_mode = SOUND_MODE::SINGLE;
  if (!p_audioSource || index < 0 || index >= static_cast<int>(p_sounds.size())) return;
  const auto& clip = p_sounds[static_cast<std::size_t>(index)];
  if (forcePlay) {
    p_audioSource->Stop();
    PutOn(clip, volume, loop);
    p_audioSource->Play();
    // Counts from the start of the voice, unlike the last branch, which adds the clip's length.
    ArmGapTimer(p_timeBetweenTwoSound);
  } else if (!HasGap() || ignoreBetweenTime) {
    if (p_audioSource->isPlaying()) return;
    PutOn(clip, volume, loop);
    p_audioSource->Play();
  } else {
    if (m_enableUpdate) return;
    PutOn(clip, volume, loop);
    p_audioSource->Play();
    // A 1.5 s clip with a gap of 0.5 s blocks further requests of this kind for about 2 s; a null
    // clip counts as no length.
    ArmGapTimer((clip ? clip->length() : 0.0f) + p_timeBetweenTwoSound);
  }
}

void AudioHolder::PlayDirectSound(int index, float volume, bool loop, bool forcePlay,
                                  bool ignoreBetweenTime) {
  // Tested here as well so that a bad index leaves the mode alone, which PlaySound would change.
  if (p_sounds.empty() || index < 0 || index >= static_cast<int>(p_sounds.size())) return;
  PlaySound(index, volume, loop, forcePlay, ignoreBetweenTime);
}

void AudioHolder::PlayDirectSound(const std::string& name, float volume, bool loop, bool forcePlay,
                                  bool ignoreBetweenTime) {
  for (std::size_t i = 0; i < p_sounds.size(); ++i) {
    if (p_sounds[i] && p_sounds[i]->name() == name) {
      PlaySound(static_cast<int>(i), volume, loop, forcePlay, ignoreBetweenTime);
      return;
    }
  }
}

void AudioHolder::PlayRandomSounds(float volume, bool loop, bool forcePlay, bool ignoreBetweenTime) {
  if (p_sounds.empty()) return;
  PlayDirectSound(engine::Random::Range(0, static_cast<int>(p_sounds.size())), volume, loop, forcePlay,
                  ignoreBetweenTime);
}

void AudioHolder::PlayRandomSounds(const std::vector<int>& listId, float volume, bool loop, bool forcePlay,
                                   bool ignoreBetweenTime) {
  if (listId.empty()) return;
  const int pick =
      listId[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(listId.size())))];
  PlayDirectSound(pick, volume, loop, forcePlay, ignoreBetweenTime);
}

void AudioHolder::PlayRandomSounds(const std::vector<std::string>& listName, float volume, bool loop,
                                   bool forcePlay, bool ignoreBetweenTime) {
  if (listName.empty()) return;
  const std::string& pick =
      listName[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(listName.size())))];
  PlayDirectSound(pick, volume, loop, forcePlay, ignoreBetweenTime);
}

void AudioHolder::PlayQueueSound(const std::vector<int>& indexs) {
  m_mode = SOUND_MODE::QUEUE;
  // A new list is ignored until the previous one has played out, though the mode has switched by
  // then.
  if (!m_playFinishQueue) return;
  for (int index : indexs) {
    if (index >= 0 && index < static_cast<int>(p_sounds.size())) {
      m_queueSound.push_back(p_sounds[static_cast<std::size_t>(index)]);
    }
  }
  // Also lowered when no index was valid; UpdateQueue raises it again on finding the queue empty.
  m_playFinishQueue = false;
}

void AudioHolder::PlayQueueSound(const std::vector<std::string>& sounds) {
  m_mode = SOUND_MODE::QUEUE;
  if (!m_playFinishQueue) return;
  for (const std::string& name : sounds) {
    for (const auto& clip : p_sounds) {
      if (clip && clip->name() == name) m_queueSound.push_back(clip);
    }
  }
  m_playFinishQueue = false;
}

void AudioHolder::RunTime(float time) { ArmGapTimer(p_timeBetweenTwoSound + time); }

void AudioHolder::Stop() {
  if (p_audioSource) p_audioSource->Stop();
}

void AudioHolder::Mute() {
  if (p_audioSource) p_audioSource->set_enabled(false);
}

void AudioHolder::UnMute() {
  if (p_audioSource) p_audioSource->set_enabled(true);
}

void AudioHolder::Update() {
  const float dt = engine::Time::deltaTime();
  if (!m_timeOut) {
    if (p_delayActive > 0.0f) p_delayActive -= dt;
    // A separate test, not an else, so the frame that uses up the delay also enables the source.
    if (p_delayActive <= 0.0f) {
      m_timeOut = true;
      if (p_audioSource) {
        p_audioSource->set_enabled(true);
        if (p_activePlay) {
          p_audioSource->Play();
          ArmGapTimer(p_timeBetweenTwoSound);
        }
      }
    }
  }
  if (!HasGap()) return;
  if (m_mode == SOUND_MODE::SINGLE) {
    if (!m_enableUpdate) return;
    if (m_runtime > 0.0f) {
      m_runtime -= dt;
    } else {
      // Requests reopen on the frame after m_runtime runs out, not on the one that empties it.
      m_enableUpdate = false;
    }
  } else {
    UpdateQueue(dt);
  }
}

void AudioHolder::UpdateQueue(float dt) {
  if (m_runtime > 0.0f) {
    m_runtime -= dt;
    return;
  }
  // The queue counts as finished only once its last clip has stopped, because emptiness is looked
  // at after this test.
  if (!p_audioSource || p_audioSource->isPlaying()) return;
  if (!m_queueSound.empty()) {
    // Only the clip is set, so volume and looping stay as PutOn or the scene left them.
    p_audioSource->set_clip(m_queueSound.front());
    m_queueSound.pop_front();
    p_audioSource->Play();
  } else {
    m_playFinishQueue = true;
    m_runtime = p_timeBetweenTwoSound;
  }
}

}  // namespace game
