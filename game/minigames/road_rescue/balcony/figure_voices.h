#pragma once

// What the fire-truck and police figures share for their chains and
// voices: animation names from their enumerations, and voices through a
// figure's holder at volume 1, unlooped, under the holder's gap rule.

#include <string>
#include <vector>

#include "engine/reflect/enum_info.h"
#include "game/presentation/audio_holder.h"

namespace game::FigureVoices {

template <typename E>
std::string Name(E anim) {
  return std::string(engine::EnumName(anim));
}

/// The clip of that name; nothing without a holder.
inline void Say(AudioHolder* holder, const std::string& clip, bool force) {
  if (holder != nullptr) holder->PlayDirectSound(clip, 1.0f, false, force, false);
}

/// One of the holder's first two clips.
inline void SayFirstTwo(AudioHolder* holder, bool force) {
  if (holder != nullptr) holder->PlayRandomSounds(std::vector<int>{0, 1}, 1.0f, false, force, false);
}

}  // namespace game::FigureVoices
