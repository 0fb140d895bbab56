#pragma once

// AudioWorker: one sound-effect request of the AudioManager. It owns an
// audio source on the manager's object for as long as its sound lasts and
// is ticked by the manager every frame. A worker finishes once: the
// finished flag keeps Tick and Kill from running its callback a second
// time (a sound that ended by itself and is killed before the manager has
// dropped it, or a worker killed twice).

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"

namespace game {

class AudioManager;

class AudioWorker : public std::enable_shared_from_this<AudioWorker> {
 public:
  AudioWorker(AudioManager* manager, std::string clipName, float volume, bool isLoop, bool doPlayOnAwake,
              std::function<void()> callback);

  /// Plays the source (when it has a source and a clip) and marks it started.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  /// Rewinds the source to the start.
  void Reset();
  /// Finishes the worker, then runs its callback when asked to and set;
  /// nothing for a worker that already finished.
  void Kill(bool doExecuteCallback);
  /// Stops and destroys the source and asks the manager to drop the worker
  /// at its next update.
  void Finish();
  /// The per-frame step: copies volume, loop and play-on-awake to the
  /// source; a started, unlooped worker whose source no longer plays
  /// finishes and runs its callback.
  void Tick();

  bool IsPlaying() const;
  /// Whether a started, unlooped sound has ended (false for loops).
  bool DidFinish() const;
  /// Play position as a share of the clip's sample frames; 0 without
  /// source or clip.
  float Progress() const;
  bool IsPaused() const { return m_IsPaused; }
  bool IsFinished() const { return m_Finished; }
  const std::string& ClipName() const { return m_AudioClipName; }
  const std::shared_ptr<engine::AudioClip>& Clip() const { return m_AudioClip; }
  void SetClip(std::shared_ptr<engine::AudioClip> clip) { m_AudioClip = std::move(clip); }
  engine::AudioSource* Source() const { return m_AudioSource.get(); }
  void SetSource(engine::AudioSource* source) { m_AudioSource = source; }

  // Read by the source every frame, so a caller may change them while it plays.
  float m_Volume;
  bool m_IsLoop;
  bool m_DoPlayOnAwake;

 private:
  bool HasSourceAndClip() const { return m_AudioSource && m_AudioClip; }

  engine::Ref<AudioManager> m_AudioManager;
  engine::Ref<engine::AudioSource> m_AudioSource;
  std::shared_ptr<engine::AudioClip> m_AudioClip;
  std::string m_AudioClipName;
  bool m_IsPaused = false;
  bool m_StartedPlaying = false;
  bool m_Finished = false;
  std::function<void()> m_CallBack;
};

}  // namespace game
