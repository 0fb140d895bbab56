#pragma once

// AudioListener: the ear of the game. Pausing it holds every source where
// it is (the sound settings switch); its volume scales everything mixed.
// It starts unpaused at full volume in every Engine.

namespace engine {

struct AudioListener {
  static bool pause();
  static void set_pause(bool value);
  /// 0..1 (clamped); default 1.
  static float volume();
  static void set_volume(float value);
};

}  // namespace engine
