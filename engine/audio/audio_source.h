#pragma once

// AudioSource: plays one clip at a time on its object. Headless, a source
// only keeps time: the audio system advances a playing source by the
// frame time times its pitch and stops it when the clip runs out (or wraps
// it when looping). Volume and mute are kept for a sound device; a muted
// source keeps running. Only an enabled source on an active object plays:
// Play is ignored otherwise, and disabling stops it.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"

namespace engine {

class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  /// A different clip stops the source and rewinds it.
  void set_clip(std::shared_ptr<AudioClip> clip);

  /// Starts playing: from the set time when stopped, from the start when
  /// already playing or paused. Nothing without a clip, or when the source
  /// is disabled or its object inactive.
  void Play();
  /// As Play, but the clip starts after `seconds` of frame time; the
  /// source counts as playing meanwhile.
  void PlayDelayed(float seconds);
  /// Stops and rewinds to the start.
  void Stop();
  /// Holds a playing source where it is; isPlaying reads false until
  /// UnPause.
  void Pause();
  void UnPause();
  /// Playing (or waiting out a PlayDelayed delay) and not paused.
  bool isPlaying() const { return playing_ && !paused_; }

  /// Play position in seconds; 0 without a clip. Setting it is clamped to
  /// the clip; while stopped it is where the next Play starts.
  float time() const;
  void set_time(float seconds);
  /// Play position in sample frames.
  int timeSamples() const;
  void set_timeSamples(int frames);

  /// 0..1 (clamped); default 1.
  float volume() const { return volume_; }
  void set_volume(float value);
  /// Speed factor of the play time; default 1.
  float pitch() const { return pitch_; }
  void set_pitch(float value) { pitch_ = value; }
  bool loop() const { return loop_; }
  void set_loop(bool value) { loop_ = value; }
  /// Silent, but the time keeps running.
  bool mute() const { return mute_; }
  void set_mute(bool value) { mute_ = value; }
  /// Plays whenever the source becomes enabled on an active object;
  /// default true.
  bool playOnAwake() const { return playOnAwake_; }
  void set_playOnAwake(bool value) { playOnAwake_ = value; }

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<AudioSource>& t);

 private:
  friend class AudioSystem;
  /// One frame of the mixer; false once the source has stopped.
  bool Advance(float dt);

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;

  bool playing_ = false;  // started and not yet stopped (paused counts)
  bool paused_ = false;
  bool tracked_ = false;   // listed by the audio system
  float delay_ = 0.0f;     // seconds left before a delayed play starts
  double position_ = 0.0;  // sample frames
};

}  // namespace engine
