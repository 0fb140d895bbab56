#pragma once

// Voice holders for the figure tests: a holder on an object of its own whose
// source plays only when the figure asks, and what it is playing.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/presentation/audio_holder.h"
#include "tests/game/presentation/sound_test_support.h"

namespace sound_test {

/// A holder on a new object "Voices" with silent clips of these names,
/// `seconds` long each.
inline game::AudioHolder* MakeVoices(const std::vector<std::string>& names, float seconds) {
  engine::GameObject* voices = engine::GameObject::Create("Voices");
  auto* holder = voices->AddComponent<game::AudioHolder>();
  holder->p_audioSource = AddSource(voices, nullptr);
  for (const std::string& name : names) holder->p_sounds.push_back(Clip(name, seconds));
  return holder;
}

/// The clip the holder's source is playing; empty when silent.
inline std::string Playing(const game::AudioHolder& holder) {
  const engine::AudioSource* source = holder.p_audioSource.get();
  return source != nullptr && source->isPlaying() && source->clip() ? source->clip()->name() : std::string();
}

/// Whether `clip` is one of `wanted`; an empty `wanted` asks for silence.
inline bool Among(const std::string& clip, const std::vector<std::string>& wanted) {
  return wanted.empty() ? clip.empty() : std::find(wanted.begin(), wanted.end(), clip) != wanted.end();
}

}  // namespace sound_test
