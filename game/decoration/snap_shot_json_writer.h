#pragma once

// The snapshot file's own JSON writer. The file's bytes are fixed (member
// order, escapes, number forms), so it is written by hand rather than by a
// general JSON library, and never depends on the process locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// Appends `"text"`: quote, backslash, backspace, form feed, line feed,
/// carriage return and tab as two-character escapes, every other character
/// outside 32..126 as \uxxxx (lower-case hex, UTF-16 units), '/' as it is.
/// Bytes that are not UTF-8 are written as U+FFFD.
void WriteJsonString(std::string& out, std::string_view text);

/// Appends `"key":`.
void WriteJsonKey(std::string& out, std::string_view key);

/// Appends the decimal digits, with a leading '-' when negative.
void WriteJsonInt(std::string& out, std::int32_t value);

/// Appends the shortest decimal that reads back to the same float, with a
/// full stop: whole values without a fraction (-98), the exponent form
/// (1.5E-05, 1E+10) when the point would sit more than three places left
/// of the digits or beyond max(digits, 9) places right. Non-finite values
/// and negative zero are written as 0, so whatever is written reads back
/// bit for bit.
void WriteJsonFloat(std::string& out, float value);

}  // namespace game
