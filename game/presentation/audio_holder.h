#pragma once

// AudioHolder: a character's voices, a list of clips played on one source.
// A minimum gap between two voices keeps voices triggered by animation
// callbacks from piling up: under the gap rules a voice is accepted only
// once the previous accepted voice's length plus the gap has passed, and
// requests in between are dropped. Queue mode plays a list of voices back
// to back and accepts the next list once the previous one has emptied.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace game {

class AudioHolder : public engine::Component, public engine::IUpdate {
 public:
  enum class SOUND_MODE : int { SINGLE = 0, QUEUE = 1 };

  engine::Ref<engine::AudioSource> p_audioSource;            ///< every voice plays here; own one if unset
  std::vector<std::shared_ptr<engine::AudioClip>> p_sounds;  ///< the voices, by index or clip name
  float p_delayActive = 0.0f;          ///< seconds the source stays disabled at the start
  float p_timeBetweenTwoSound = 0.0f;  ///< the gap in seconds; 0 or less: no gap rules
  bool p_activePlay = false;           ///< play the source's own clip when the start delay ends

  /// The rule set: `forcePlay` cuts what plays; with no gap (or
  /// `ignoreBetweenTime`) a playing source drops the request; otherwise
  /// the gap timer decides. Out-of-range indices play nothing.
  void PlaySound(int index, float volume, bool loop, bool forcePlay, bool ignoreBetweenTime);
  void PlayDirectSound(int index, float volume, bool loop, bool forcePlay, bool ignoreBetweenTime);
  /// The first clip of that name; none: nothing.
  void PlayDirectSound(const std::string& name, float volume, bool loop, bool forcePlay,
                       bool ignoreBetweenTime);
  void PlayRandomSounds(float volume, bool loop, bool forcePlay, bool ignoreBetweenTime);
  /// A drawn entry of the list; an empty list plays nothing.
  void PlayRandomSounds(const std::vector<int>& listId, float volume, bool loop, bool forcePlay,
                        bool ignoreBetweenTime);
  void PlayRandomSounds(const std::vector<std::string>& listName, float volume, bool loop, bool forcePlay,
                        bool ignoreBetweenTime);
  /// Queues the clips when the previous queue has finished; else dropped.
  void PlayQueueSound(const std::vector<int>& indexs);
  void PlayQueueSound(const std::vector<std::string>& sounds);
  /// Blocks gap-ruled plays for the gap plus `time` seconds.
  void RunTime(float time);
  void Stop();
  /// Disables (enables) the source.
  void Mute();
  void UnMute();

  SOUND_MODE Mode() const { return m_mode; }
  bool GapTimerArmed() const { return m_enableUpdate; }
  std::size_t QueuedCount() const { return m_queueSound.size(); }

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<AudioHolder>& t);

 private:
  void PutOn(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop);
  void ArmGapTimer(float seconds);
  bool HasGap() const { return p_timeBetweenTwoSound > 0.0f; }
  void UpdateQueue(float dt);

  float m_runtime = 0.0f;
  bool m_enableUpdate = false;
  bool m_playFinishQueue = true;
  bool m_timeOut = false;
  std::deque<std::shared_ptr<engine::AudioClip>> m_queueSound;
  SOUND_MODE m_mode = SOUND_MODE::SINGLE;
};

}  // namespace game
