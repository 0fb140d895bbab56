#pragma once

// Numbers read from and written to text, the same under every locale.
// Reading takes the whole of a text: blanks (space, tab, CR, LF) around
// the number and one leading '+' are allowed; anything else left over means
// there is no number.

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

/// A decimal int32; none when the text is anything else or out of range.
std::optional<std::int32_t> ParseDecimalInt(std::string_view text);

/// A float in decimal or exponent form with a full stop, or "inf" or "nan";
/// none for anything else and for magnitudes a float cannot hold.
std::optional<float> ParseDecimalFloat(std::string_view text);

/// The same, but none for infinities and NaN too.
std::optional<float> ParseFiniteFloat(std::string_view text);

/// The int and float readers with nothing allowed around the number: no
/// blanks and no '+'.
std::optional<std::int32_t> ParseExactInt(std::string_view text);
std::optional<float> ParseExactFloat(std::string_view text);

/// The numbers DecimalText writes.
template <typename T>
concept DecimalNumber = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_same_v<T, float> ||
                        std::is_same_v<T, double>;

/// The shortest decimal text that reads back as the same value of its own
/// type (a float's digits are those of the float, not of a double), in
/// exponent form where that is shorter; "inf" and "nan" as they are.
template <DecimalNumber T>
std::string DecimalText(T value) {
  std::array<char, 32> buffer{};  // more than a 64-bit integer or a double ever takes
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), result.ptr};
}

}  // namespace game
