#pragma once

// The keyboard keys the game reads (editing aids for placing parts while a
// scene is authored; a phone without a keyboard never presses them).

#include <array>

#include "engine/reflect/enum_info.h"

namespace engine {

enum class KeyCode {
  Space,  ///< the space bar
  A,      ///< the letter A
};

}  // namespace engine

template <>
struct engine::EnumInfo<engine::KeyCode> {
  static constexpr std::array<engine::EnumMember<engine::KeyCode>, 2> members{{
      {engine::KeyCode::Space, "Space"},
      {engine::KeyCode::A, "A"},
  }};
};
