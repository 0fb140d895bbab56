#pragma once

// Numbers read from the whole of a text, the same under every locale:
// blanks (space, tab, CR, LF) around the number and one leading '+' are
// allowed; anything else left over means there is no number.

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

/// A decimal int32; none when the text is anything else or out of range.
std::optional<std::int32_t> ParseDecimalInt(std::string_view text);

/// A float in decimal or exponent form with a full stop, or "inf" or "nan";
/// none for anything else and for magnitudes a float cannot hold.
std::optional<float> ParseDecimalFloat(std::string_view text);

/// The same, but none for infinities and NaN too.
std::optional<float> ParseFiniteFloat(std::string_view text);

}  // namespace game
