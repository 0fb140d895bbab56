#include "game/decoration/snap_shot_json_reader.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/foundation/number_text.h"

namespace game {
namespace {

// The value's text form, none for null, objects and arrays. A JSON number
// that held a float is given by the shortest decimal of the double the
// parser made, which is the file's own digits for any float the game wrote.
std::optional<std::string> TextForm(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::string:
      return value.get_ref<const std::string&>();
    case nlohmann::json::value_t::number_integer:
      return DecimalText(value.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned:
      return DecimalText(value.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float:
      return DecimalText(value.get<double>());
    case nlohmann::json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    default:
      return std::nullopt;
  }
}

const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// The value for the log line; kept short and printable.
std::string Printable(const std::optional<std::string>& text) {
  if (!text) return "(not a number)";
  std::string out;
  for (const char c : text->substr(0, 40)) {
    const auto u = static_cast<unsigned char>(c);
    out += (u >= 0x20 && u < 0x7F) ? c : '?';
  }
  return out;
}

}  // namespace

std::string ReadJsonText(const nlohmann::json& object, std::string_view key, std::string fallback) {
  const nlohmann::json* value = Member(object, key);
  if (value == nullptr) return fallback;
  return TextForm(*value).value_or(std::move(fallback));
}

std::int32_t ReadJsonInt(const nlohmann::json& object, std::string_view key, std::int32_t fallback) {
  const nlohmann::json* value = Member(object, key);
  if (value == nullptr) return fallback;
  const std::optional<std::string> text = TextForm(*value);
  if (text) {
    if (const auto number = ParseDecimalInt(*text)) return *number;
  }
  engine::LogWarning("Snapshot: '{}' is not an integer: {}; read as 0", key, Printable(text));
  return 0;
}

float ReadJsonFloat(const nlohmann::json& object, std::string_view key, float fallback) {
  const nlohmann::json* value = Member(object, key);
  if (value == nullptr) return fallback;
  const std::optional<std::string> text = TextForm(*value);
  if (text) {
    if (const auto number = ParseFiniteFloat(*text)) return *number;
  }
  engine::LogWarning("Snapshot: '{}' is not a finite number: {}; read as 0", key, Printable(text));
  return 0;
}

}  // namespace game
