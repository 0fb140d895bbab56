/*
 * Keeps a source's play state and its position in sample frames. Starting to play hands the source
 * to the audio system; Advance then uses up any delay, moves the position by frame time and pitch,
 * and wraps or stops at the clip's end. Enabling may start the source, and disabling rewinds it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"

namespace engine {

PIMBLE_REGISTER_COMPONENT(AudioSource);

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip_, "the clip played")
      .Field("volume", &AudioSource::volume_, "0..1")
      .Field("pitch", &AudioSource::pitch_, "speed factor of the play time")
      .Field("loop", &AudioSource::loop_, "starts again at the clip's end")
      .Field("mute", &AudioSource::mute_, "silent, but the time keeps running")
      .Field("playOnAwake", &AudioSource::playOnAwake_, "plays whenever the source is enabled");
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  // Rewinds before the swap, because position_ counts frames of the old clip.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float seconds) {
  if (!clip_ || !isActiveAndEnabled()) return;
  if (playing_) position_ = 0.0;
  playing_ = true;
  paused_ = false;
  delay_ = std::max(seconds, 0.0f);
  if (auto* system = Engine::current().Get<AudioSystem>()) system->Track(*this);
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  delay_ = 0.0f;
  position_ = 0.0;
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

float AudioSource::time() const { return clip_ ? static_cast<float>(position_ / clip_->frequency()) : 0.0f; }

void AudioSource::set_time(float seconds) {
  if (clip_) set_timeSamples(static_cast<int>(std::floor(seconds * static_cast<float>(clip_->frequency()))));
}

int AudioSource::timeSamples() const { return static_cast<int>(position_); }

void AudioSource::set_timeSamples(int frames) {
  if (clip_) position_ = std::clamp(frames, 0, clip_->frames());
}

void AudioSource::set_volume(float value) { volume_ = std::clamp(value, 0.0f, 1.0f); }

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::Advance(float dt) {
  if (!playing_ || !clip_) return false;
  // A paused source has not stopped, so it reports true while its delay and position stand still.
  if (paused_) return true;
  float run = dt;
  if (delay_ > 0.0f) {
    if (delay_ >= run) {
      delay_ -= run;
      return true;
    }
    // With 0.01 s of delay left in a 0.016 s step, the clip plays for the remaining 0.006 s
    // instead of starting a frame late.
    run -= delay_;
    delay_ = 0.0f;
  }
  const double frames = clip_->frames();
  // Float frame times add up to a hair under the clip's length; a
  // microsecond of slack lets a 0.5 s clip end after exactly 0.5 s of frames.
  const double slack = 1e-6 * clip_->frequency();
  position_ += static_cast<double>(run) * pitch_ * clip_->frequency();
  if (position_ < frames - slack && position_ >= 0.0) return true;
  // An empty clip stops even when looping, since fmod by zero gives NaN.
  if (!loop_ || frames <= 0.0) {
    Stop();
    return false;
  }
  // The overshoot is kept: in a clip of 1000 frames, 1050 continues at 50 and -50 at 950. A result
  // within the slack of the end becomes 0, so the next pass starts cleanly.
  position_ = std::fmod(position_, frames);
  if (position_ < 0.0) position_ += frames;
  if (position_ >= frames - slack) position_ = 0.0;
  return true;
}

}  // namespace engine
