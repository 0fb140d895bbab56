/*
 * Holds the pause flag and volume that the static accessors share; the volume is clamped as it is
 * stored, so reads return it unchanged.
 */
#include "engine/audio/audio_listener.h"

#include "engine/core/math.h"
#include "engine/core/static_state.h"

namespace engine {
namespace {
Static<bool> g_paused{false};
Static<float> g_volume{1.0f};
}  // namespace

bool AudioListener::pause() { return g_paused; }

void AudioListener::set_pause(bool value) { g_paused = value; }

float AudioListener::volume() { return g_volume; }

void AudioListener::set_volume(float value) { g_volume = Clamp01(value); }

}  // namespace engine
