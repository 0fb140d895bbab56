#include "engine/audio/audio_listener.h"

#include "engine/core/static_state.h"

namespace engine {
namespace {
Static<bool> g_paused{false};
}

bool AudioListener::pause() { return g_paused; }

void AudioListener::set_pause(bool value) { g_paused = value; }

}  // namespace engine
