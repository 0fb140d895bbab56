#pragma once

// AudioListener: the ear of the game. Pausing it holds every source where
// it is (the sound settings switch); it starts unpaused in every Engine.

namespace engine {

struct AudioListener {
  static bool pause();
  static void set_pause(bool value);
};

}  // namespace engine
