/*
 * Appends JSON tokens to a caller's string, building each piece by hand so that the output is
 * plain ASCII. Strings are decoded one code point at a time and then copied or escaped. Floats are
 * split into their shortest digits and a decimal point position, from which one of four layouts is
 * chosen. Separators between members are left to the caller, apart from the colon after a key.
 */
#include "game/decoration/snap_shot_json_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <algorithm>

namespace game {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at text[i], advancing i; a malformed,
// overlong or surrogate sequence yields U+FFFD and consumes one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1Fu, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0Fu, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07u, minimum = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  // Checked before the loop so that a sequence cut off by the end of the text is not read past it.
  if (i + length > text.size()) {
    ++i;
    return kReplacement;
  }
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    // Only the lead byte is consumed on failure, so the byte that broke the sequence is decoded
    // again as a possible start of its own.
    if ((next & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (next & 0x3Fu);
  }
  // The minimum catches overlong forms: the bytes C0 80 decode to 0, which is below 0x80.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += length;
  return cp;
}

// Writes the low 16 bits as four hex digits, so a code point above 0xFFFF must be split into
// surrogates first.
void WriteUnit(std::string& out, char32_t unit) {
  static constexpr std::string_view kHex = "0123456789abcdef";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xFu];
}

// A float's shortest round-trip digits and the place of the decimal point:
// value = 0.d1d2d3... * 10^point.
struct ShortestDigits {
  std::string digits;
  int point = 0;
};

// Takes a finite, positive value. For 12.5 the text is "1.25e+01", giving digits "125" and point
// 2, since 0.125 * 10^2 is 12.5.
ShortestDigits Shortest(float magnitude) {
  std::array<char, 32> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  // text is "d[.ddd]e[+-]XX"
  const std::size_t e = text.find('e');
  ShortestDigits out;
  for (const char c : text.substr(0, e)) {
    if (c != '.') out.digits += c;
  }
  int exponent = 0;
  std::string_view exp = text.substr(e + 1);
  // std::from_chars does not accept a leading plus sign and would leave the exponent at 0.
  if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  out.point = exponent + 1;
  return out;
}

}  // namespace

void WriteJsonString(std::string& out, std::string_view text) {
  out += '"';
  std::size_t i = 0;
  // NextCodePoint advances by at least one byte even on malformed input, so the loop ends.
  while (i < text.size()) {
    const char32_t cp = NextCodePoint(text, i);
    switch (cp) {
      case U'"':
        out += "\\\"";
        break;
      case U'\\':
        out += "\\\\";
        break;
      case U'\b':
        out += "\\b";
        break;
      case U'\f':
        out += "\\f";
        break;
      case U'\n':
        out += "\\n";
        break;
      case U'\r':
        out += "\\r";
        break;
      case U'\t':
        out += "\\t";
        break;
      default:
        if (cp >= 32 && cp <= 126) {
          out += static_cast<char>(cp);
        } else if (cp > 0xFFFF) {
          const char32_t v = cp - 0x10000;
          WriteUnit(out, 0xD800 + (v >> 10));
          WriteUnit(out, 0xDC00 + (v & 0x3FF));
        } else {
          WriteUnit(out, cp);
        }
    }
  }
  out += '"';
}

void WriteJsonKey(std::string& out, std::string_view key) {
  WriteJsonString(out, key);
  out += ':';
}

void WriteJsonInt(std::string& out, std::int32_t value) {
  std::array<char, 16> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), result.ptr);
}

void WriteJsonFloat(std::string& out, float value) {
  if (!std::isfinite(value) || value == 0.0f) {
    out += '0';
    return;
  }
  if (value < 0) out += '-';
  const ShortestDigits shortest = Shortest(std::fabs(value));
  const std::string& digits = shortest.digits;
  const int count = static_cast<int>(digits.size());
  const int point = shortest.point;
  constexpr int kFloatDigits = 9;
  // A float's shortest form has at most nine digits, so the upper limit is 9: 1e8 has point 9 and
  // is written out in full, while 1e9 has point 10 and becomes 1E+09.
  if (point > std::max(count, kFloatDigits) || point < -3) {
    out += digits.front();
    if (count > 1) {
      out += '.';
      out.append(digits, 1);
    }
    const int exponent = point - 1;
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    WriteJsonInt(out, magnitude);
    return;
  }
  // 0.05 has digits "5" and point -1, so one zero goes between "0." and the 5.
  if (point <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-point), '0');
    out += digits;
    return;
  }
  // 100 has digits "1" and point 3, so two zeros are added.
  if (point >= count) {
    out += digits;
    out.append(static_cast<std::size_t>(point - count), '0');
    return;
  }
  // The point falls inside the digits: "125" with point 2 gives 12.5.
  out.append(digits, 0, static_cast<std::size_t>(point));
  out += '.';
  out.append(digits, static_cast<std::size_t>(point));
}

}  // namespace game
