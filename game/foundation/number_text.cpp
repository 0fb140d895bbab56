/*
 * Reads numbers from text through std::from_chars, which ignores the locale and does not throw.
 * The lenient readers pass the text through Trim and then WithoutPlus before ParseExact; the exact
 * readers go straight to ParseExact.
 */
#include "game/foundation/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace game {
namespace {

std::string_view Trim(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// from_chars takes '-' but not '+'.
std::string_view WithoutPlus(std::string_view text) {
  // "+5" becomes "5", but "+-5" keeps its plus and fails; stripped, it would read as -5. A lone
  // "+" also stays and fails.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

template <typename T>
std::optional<T> ParseExact(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // "12a" stops short of the end, and 2147483648 sets ec for an int32; both give none.
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int32_t> ParseDecimalInt(std::string_view text) {
  return ParseExact<std::int32_t>(WithoutPlus(Trim(text)));
}

std::optional<float> ParseDecimalFloat(std::string_view text) {
  return ParseExact<float>(WithoutPlus(Trim(text)));
}

std::optional<std::int32_t> ParseExactInt(std::string_view text) { return ParseExact<std::int32_t>(text); }

std::optional<float> ParseExactFloat(std::string_view text) { return ParseExact<float>(text); }

std::optional<float> ParseFiniteFloat(std::string_view text) {
  const std::optional<float> value = ParseDecimalFloat(text);
  // from_chars accepts "inf" and "nan", so they must be rejected after parsing.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace game
