#pragma once

// AudioSystem: keeps the sources' time. Each frame, in the animation step,
// every playing source's time advances by the frame time times its pitch,
// so "is playing" ends when a clip has run out. Once its mixer is started
// (by a sound device or a test) the frame's samples are mixed first; the
// mixer is silent while the application is paused. It also carries the
// application's pause/resume notification.

#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/subsystem.h"

namespace engine {

class AudioSource;

class AudioSystem : public Subsystem {
 public:
  /// Raised with true when the application goes to the background, false
  /// when it comes back.
  Event<bool> applicationPause;
  /// Called by the program (or a test) when the application is paused or
  /// resumed; raises applicationPause.
  void NotifyApplicationPause(bool paused) {
    applicationPaused_ = paused;
    applicationPause.Invoke(paused);
  }
  /// The samples of the playing sources, once started.
  AudioMixer& mixer() { return mixer_; }

  /// Lets the mixer advance a source that has started to play (the source
  /// calls this itself).
  void Track(AudioSource& source);

  void Animate(float dt) override;

 private:
  void MixFrame(float dt);

  std::vector<Ref<AudioSource>> sources_;  // playing or paused, in the order they started
  AudioMixer mixer_;
  bool applicationPaused_ = false;
};

}  // namespace engine
