#pragma once

// Member <-> name conversion for enumerations whose names travel as text
// (scene data, preference keys, animation names).
//
// An enumeration opts in by specialising EnumInfo<E> with a constexpr array
// `members` of {value, "Name"} pairs in declaration order:
//
//   template <> struct engine::EnumInfo<game::CAR_TYPE> {
//     static constexpr std::array<engine::EnumMember<game::CAR_TYPE>, 12> members{{
//         {game::CAR_TYPE::POLICE_CAR, "POLICE_CAR"}, ...}};
//   };

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <typename E>
struct EnumMember {
  E value;
  std::string_view name;
};

/// Specialise for every enumeration whose members are named in data.
template <typename E>
struct EnumInfo;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumInfo<E>::members; };

/// The declared name of `value`; empty when the value is no member.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& m : EnumInfo<E>::members) {
    if (m.value == value) return m.name;
  }
  return {};
}

/// The member with exactly this name (case-sensitive); none otherwise.
template <NamedEnum E>
constexpr std::optional<E> EnumParse(std::string_view name) {
  for (const auto& m : EnumInfo<E>::members) {
    if (m.name == name) return m.value;
  }
  return std::nullopt;
}

/// The member with this name, or the value 0 (the enumeration's default,
/// whether or not a member carries it) when the text names none.
template <NamedEnum E>
constexpr E EnumParseOrDefault(std::string_view name) {
  return EnumParse<E>(name).value_or(E{});
}

/// Members in declaration order.
template <NamedEnum E>
constexpr const auto& EnumDeclared() {
  return EnumInfo<E>::members;
}

/// Members in ascending value order (how iteration over an enumeration
/// yields them).
template <NamedEnum E>
constexpr auto EnumAscending() {
  auto sorted = EnumInfo<E>::members;
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    for (std::size_t j = i; j > 0 && sorted[j].value < sorted[j - 1].value; --j) {
      auto tmp = sorted[j];
      sorted[j] = sorted[j - 1];
      sorted[j - 1] = tmp;
    }
  }
  return sorted;
}

template <NamedEnum E>
std::string EnumString(E value) {
  return std::string(EnumName(value));
}

}  // namespace engine
