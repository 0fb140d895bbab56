#include "game/foundation/json_serialize.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/storage/file_io.h"
#include "game/foundation/number_text.h"

namespace game {
namespace json_detail {
namespace {

// A float as an int the way a cast cuts it; none when the cast would be
// undefined (not finite, or outside the int range).
std::optional<int> CutToInt(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double cut = std::trunc(value);
  if (cut < static_cast<double>(std::numeric_limits<int>::min()) ||
      cut > static_cast<double>(std::numeric_limits<int>::max()))
    return std::nullopt;
  return static_cast<int>(cut);
}

// Beyond this a float no longer holds every whole number, so a channel
// number further out could not be written back as it was read.
constexpr float kChannelNumberLimit = 16777216.0f;  // 2^24

// The channel a colour number reads as.
float ChannelOfNumber(float number) {
  return std::clamp(number, -kChannelNumberLimit, kChannelNumberLimit) / 255.0f;
}

// The number a colour channel writes as: the whole number nearest to
// channel × 255 that reads back as this very channel, so what was read is
// written again; for a channel no whole number reads as (a fraction of a
// step), channel × 255 cut toward zero. A channel that is not finite writes
// 0 and one past the int range is held at its edge.
int ChannelByte(float channel) {
  if (!std::isfinite(channel)) return 0;
  const double scaled = static_cast<double>(channel) * 255.0;
  constexpr auto kMin = static_cast<double>(std::numeric_limits<int>::min());
  constexpr auto kMax = static_cast<double>(std::numeric_limits<int>::max());
  if (scaled <= kMin || scaled >= kMax) return static_cast<int>(std::clamp(scaled, kMin, kMax));
  const double nearest = std::round(scaled);
  std::optional<double> best;
  // Within the number limit, whole numbers that read as one channel lie within one of it.
  for (int offset = -2; offset <= 2; ++offset) {
    const double k = nearest + offset;
    if (std::fabs(k) > kChannelNumberLimit || ChannelOfNumber(static_cast<float>(k)) != channel) continue;
    if (!best || std::fabs(k - scaled) < std::fabs(*best - scaled)) best = k;
  }
  return static_cast<int>(best.value_or(std::trunc(scaled)));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Deepest nesting of arrays and objects outside strings, counted before
// parsing so that hostile text never reaches a deep recursion.
bool NestsWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > limit) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

}  // namespace

std::string ColorText(const engine::Color& colour) {
  return DecimalText(ChannelByte(colour.r)) + "," + DecimalText(ChannelByte(colour.g)) + "," +
         DecimalText(ChannelByte(colour.b)) + "," + DecimalText(ChannelByte(colour.a));
}

std::string VectorText(const float* values, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out += ',';
    out += DecimalText(values[i]);
  }
  return out;
}

const nlohmann::json* Under(const nlohmann::json& object, const std::string& key,
                            nlohmann::json::value_t type) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  if (it == object.end() || it->type() != type) return nullptr;
  return &*it;
}

const std::string* StringUnder(const nlohmann::json& object, const std::string& key) {
  const auto* value = Under(object, key, nlohmann::json::value_t::string);
  return value != nullptr ? value->get_ptr<const std::string*>() : nullptr;
}

const std::string* NonEmptyStringUnder(const nlohmann::json& object, const std::string& key) {
  const std::string* text = StringUnder(object, key);
  return text != nullptr && !text->empty() ? text : nullptr;
}

bool ReadInt(const nlohmann::json& object, const std::string& key, int& out) {
  if (const std::string* text = StringUnder(object, key)) {
    if (auto value = ParseDecimalInt(*text)) {
      out = *value;
      return true;
    }
  }
  if (!object.is_object()) return false;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return false;
  if (it->is_number_integer()) {
    const auto wide = it->is_number_unsigned() ? static_cast<double>(it->get<std::uint64_t>())
                                               : static_cast<double>(it->get<std::int64_t>());
    if (auto value = CutToInt(wide)) out = *value;
  } else if (auto value = CutToInt(it->get<double>())) {
    out = *value;
  }
  return true;
}

bool ReadFloat(const nlohmann::json& object, const std::string& key, float& out) {
  if (const std::string* text = StringUnder(object, key)) {
    if (auto value = ParseDecimalFloat(*text)) {
      out = *value;
      return true;
    }
  }
  if (!object.is_object()) return false;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return false;
  const double wide = it->get<double>();
  if (std::fabs(wide) > static_cast<double>(std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(wide);
  return true;
}

bool ReadFlag(const nlohmann::json& object, const std::string& key) {
  if (!object.is_object()) return false;
  const auto it = object.find(key);
  if (it == object.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  // Flags are written as the strings "true" and "false".
  return it->is_string() && it->get_ref<const std::string&>() == "true";
}

std::optional<nlohmann::json> ParseObject(std::string_view text) {
  if (text.empty() || !NestsWithin(text, kMaxDepth)) return std::nullopt;
  nlohmann::json object = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) return std::nullopt;
  return object;
}

}  // namespace json_detail

bool JSONSerialize::OnlyHexInString(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return json_detail::HexDigit(c) >= 0; });
}

std::optional<engine::Color> JSONSerialize::HexToColor(std::string_view text) {
  if (!OnlyHexInString(text) || (text.size() != 6 && text.size() != 8)) return std::nullopt;
  const auto pair = [&](std::size_t i) {
    return static_cast<float>(json_detail::HexDigit(text[i]) * 16 + json_detail::HexDigit(text[i + 1])) /
           255.0f;
  };
  return engine::Color{pair(0), pair(2), pair(4), text.size() == 8 ? pair(6) : 1.0f};
}

std::string JSONSerialize::ColorToHex(const engine::Color& colour) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (float channel : {colour.r, colour.g, colour.b, colour.a}) {
    const int byte =
        std::isfinite(channel) ? static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)) : 0;
    out += kDigits[byte / 16];
    out += kDigits[byte % 16];
  }
  return out;
}

std::vector<float> JSONSerialize::SetVector(std::string_view text, std::size_t count) {
  std::vector<float> out(count, 0.0f);
  for (std::size_t i = 0; i < count && !text.empty(); ++i) {
    const std::size_t comma = text.find(',');
    out[i] = ParseDecimalFloat(text.substr(0, comma)).value_or(0.0f);
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
  }
  return out;
}

std::optional<engine::Color> JSONSerialize::ReadColor(std::string_view text) {
  if (OnlyHexInString(text)) return HexToColor(text);
  const auto v = SetVector(text, 4);
  return engine::Color{json_detail::ChannelOfNumber(v[0]), json_detail::ChannelOfNumber(v[1]),
                       json_detail::ChannelOfNumber(v[2]), json_detail::ChannelOfNumber(v[3])};
}

bool JSONSerialize::CheckParameters(std::string_view json, std::string_view key) {
  return !json.empty() && !key.empty() && json_detail::ParseObject(json).has_value();
}

std::optional<std::string> JSONSerialize::GetJsonFile(std::string_view json, std::string_view key) {
  (void)CheckParameters(json, key);
  return std::nullopt;
}

bool JSONSerialize::WriteText(const std::filesystem::path& path, const std::string& text) {
  return engine::WriteFileAtomically(path, text);
}

}  // namespace game
