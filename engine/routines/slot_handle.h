#pragma once

// Handles of routines and calls kept in reusable slots: the slot's index
// and its generation, so a handle kept past its routine never reaches the
// one that reuses the slot.

#include <cstdint>

#include "engine/routines/routine.h"

namespace engine::routine_detail {

inline RoutineHandle MakeSlotHandle(std::uint32_t slot, std::uint32_t generation) {
  return {(static_cast<std::uint64_t>(generation) << 32) | (static_cast<std::uint64_t>(slot) + 1)};
}

/// The slot a handle names, or a value past any slot for the empty handle.
inline std::uint64_t SlotOf(RoutineHandle handle) { return (handle.id & 0xffffffffU) - 1; }

inline std::uint32_t GenerationOf(RoutineHandle handle) {
  return static_cast<std::uint32_t>(handle.id >> 32);
}

}  // namespace engine::routine_detail
