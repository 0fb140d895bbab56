#pragma once

// Declares an enumeration and its engine::EnumInfo name table from one list,
// so a member's text can never drift from its identifier nor go missing from
// the table:
//
//   PIMBLE_NAMED_ENUM(game, DIRECTION, (Up, 0), (DOWN, 1), (LEFT, 2), (RIGHT, 3))
//
// declares `enum class game::DIRECTION : std::int32_t` with those values and
// names its members in the order written. Use it at global scope.

#include <array>
#include <cstdint>

#include "engine/reflect/enum_info.h"

// Enough rescans for a few hundred members.
#define PIMBLE_ENUM_PARENS ()
#define PIMBLE_ENUM_EXPAND(...) \
  PIMBLE_ENUM_EXPAND3(PIMBLE_ENUM_EXPAND3(PIMBLE_ENUM_EXPAND3(PIMBLE_ENUM_EXPAND3(__VA_ARGS__))))
#define PIMBLE_ENUM_EXPAND3(...) \
  PIMBLE_ENUM_EXPAND2(PIMBLE_ENUM_EXPAND2(PIMBLE_ENUM_EXPAND2(PIMBLE_ENUM_EXPAND2(__VA_ARGS__))))
#define PIMBLE_ENUM_EXPAND2(...) \
  PIMBLE_ENUM_EXPAND1(PIMBLE_ENUM_EXPAND1(PIMBLE_ENUM_EXPAND1(PIMBLE_ENUM_EXPAND1(__VA_ARGS__))))
#define PIMBLE_ENUM_EXPAND1(...) __VA_ARGS__

#define PIMBLE_ENUM_FOR_EACH(macro, type, ...) \
  __VA_OPT__(PIMBLE_ENUM_EXPAND(PIMBLE_ENUM_FOR_EACH_STEP(macro, type, __VA_ARGS__)))
#define PIMBLE_ENUM_FOR_EACH_STEP(macro, type, first, ...) \
  macro(type, first) __VA_OPT__(PIMBLE_ENUM_FOR_EACH_AGAIN PIMBLE_ENUM_PARENS(macro, type, __VA_ARGS__))
#define PIMBLE_ENUM_FOR_EACH_AGAIN() PIMBLE_ENUM_FOR_EACH_STEP

#define PIMBLE_ENUM_ENUMERATOR(type, member) PIMBLE_ENUM_ENUMERATOR_OF member,
#define PIMBLE_ENUM_ENUMERATOR_OF(name, value) name = (value)

#define PIMBLE_ENUM_ENTRY(type, member) PIMBLE_ENUM_ENTRY_OF(type, PIMBLE_ENUM_NAME_OF member)
#define PIMBLE_ENUM_NAME_OF(name, value) name
#define PIMBLE_ENUM_ENTRY_OF(type, name) PIMBLE_ENUM_ENTRY_TEXT(type, name)
#define PIMBLE_ENUM_ENTRY_TEXT(type, name) ::engine::EnumMember<type>{type::name, #name},

#define PIMBLE_NAMED_ENUM(space, name, ...)                                                           \
  namespace space {                                                                                   \
  enum class name : std::int32_t { PIMBLE_ENUM_FOR_EACH(PIMBLE_ENUM_ENUMERATOR, name, __VA_ARGS__) }; \
  }                                                                                                   \
  template <>                                                                                         \
  struct engine::EnumInfo<space::name> {                                                              \
    static constexpr auto members = std::to_array<::engine::EnumMember<space::name>>(                 \
        {PIMBLE_ENUM_FOR_EACH(PIMBLE_ENUM_ENTRY, space::name, __VA_ARGS__)});                         \
  }
