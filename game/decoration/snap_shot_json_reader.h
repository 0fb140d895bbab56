#pragma once

// Lenient member reads for the snapshot file. Every member is optional and
// numbers are read from the text form of their value, so 12 and "12" read
// the same. What cannot be read as a number counts as 0 and is logged; the
// rest of the file still reads. Nothing here depends on the process locale.

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace game {

/// Member `key` of `object`: a string as it stands, a number in its decimal
/// form, a boolean as true/false; `fallback` when absent or of another type.
std::string ReadJsonText(const nlohmann::json& object, std::string_view key, std::string fallback = {});

/// Member `key` as a decimal integer; `fallback` when absent, 0 when
/// unreadable.
std::int32_t ReadJsonInt(const nlohmann::json& object, std::string_view key, std::int32_t fallback = 0);

/// Member `key` as a finite float; `fallback` when absent, 0 when
/// unreadable or not finite.
float ReadJsonFloat(const nlohmann::json& object, std::string_view key, float fallback = 0);

}  // namespace game
