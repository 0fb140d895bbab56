#pragma once

// AudioSystem: the headless mixer. There is no sound device; each frame,
// in the animation step, every playing source's time advances by the
// frame time times its pitch, so "is playing" ends when a clip has run
// out. It also carries the application's pause/resume notification.

#include <vector>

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
  void NotifyApplicationPause(bool paused) { applicationPause.Invoke(paused); }

  /// Lets the mixer advance a source that has started to play (the source
  /// calls this itself).
  void Track(AudioSource& source);

  void Animate(float dt) override;

 private:
  std::vector<Ref<AudioSource>> sources_;  // playing or paused, in the order they started
};

}  // namespace engine
