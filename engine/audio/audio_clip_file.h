#pragma once

// Reads sound files (WAV, OGG, FLAC) into clips through libsndfile, and
// serves clips to scene data by content path ({"asset": "Audio/Pop.wav"}).

#include <filesystem>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

/// The whole file as a clip named after the file's stem; null (and a log
/// line) when the file is missing, corrupt or not a sound.
std::shared_ptr<AudioClip> LoadAudioClipFile(const std::filesystem::path& file);

}  // namespace engine
