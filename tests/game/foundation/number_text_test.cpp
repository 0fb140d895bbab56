/*
 * Pins down which texts count as numbers and which text a number is written as. Readers return an
 * empty optional for text they refuse, so a refusal never looks like zero. They differ in
 * strictness: the decimal readers allow blanks and a plus sign, the finite one also turns away
 * infinity and NaN, and the exact ones accept nothing around the number. DecimalText closes the
 * circle by writing text that the decimal readers turn back into the same value.
 */
#include "game/foundation/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using game::DecimalText;
using game::ParseDecimalFloat;
using game::ParseDecimalInt;
using game::ParseExactFloat;
using game::ParseExactInt;
using game::ParseFiniteFloat;

// Typed empty optionals let a table row state a refusal. An empty optional equals only another
// empty one, so a reader that returned 0 would fail such a row.
constexpr std::optional<std::int32_t> kNoInt;
constexpr std::optional<float> kNoFloat;

TEST(foundation, NumberTextIntegersAreTheWholeText) {
  struct Case {
    std::string_view text;
    std::optional<std::int32_t> value;
  };
  // Blanks, tabs and line ends around the number are skipped, and a single sign is allowed if it
  // touches the digits. Leading zeros do not mean octal, so "007" is 7. Whatever remains after the
  // digits refuses the whole text, as the x in "0x10" does.
  const Case cases[] = {
      {"12", 12},
      {" 12 ", 12},
      {"\t-7\r\n", -7},
      {"+5", 5},
      {"007", 7},
      {"2147483647", std::numeric_limits<std::int32_t>::max()},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", kNoInt},  // one past the range
      {"", kNoInt},
      {"   ", kNoInt},
      {"+", kNoInt},
      {"+-1", kNoInt},
      {"++1", kNoInt},
      {"- 1", kNoInt},
      {"1 2", kNoInt},
      {"12a", kNoInt},
      {"1.5", kNoInt},
      {"0x10", kNoInt},
  };
  for (const Case& c : cases) {
    // The quotes make leading and trailing blanks visible in a failure message.
    SCOPED_TRACE(std::string("text \"") + std::string(c.text) + "\"");
    EXPECT_EQ(ParseDecimalInt(c.text), c.value);
  }
}

TEST(foundation, NumberTextFloatsAreTheWholeTextWithAFullStop) {
  struct Case {
    std::string_view text;
    std::optional<float> value;
  };
  // Digits may be missing before the full stop, and the exponent letter may be either case. A C++
  // suffix as in "1.5f" is leftover text, and 1e40 is refused rather than turned into infinity, as
  // a float ends near 3.4e38.
  const Case cases[] = {
      {"0.25", 0.25f},    {" -1.5e3 ", -1500.0f}, {"+2", 2.0f},
      {"1E-2", 0.01f},    {".5", 0.5f},           {"3", 3.0f},
      {"0,25", kNoFloat},  // a decimal comma is no number, whatever the locale
      {"1.5f", kNoFloat}, {"- 1", kNoFloat},      {"+-1", kNoFloat},
      {"", kNoFloat},     {"1e40", kNoFloat},  // more than a float holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("text \"") + std::string(c.text) + "\"");
    EXPECT_EQ(ParseDecimalFloat(c.text), c.value);
    // Both readers must agree on each row, since no text in this table spells infinity or NaN.
    EXPECT_EQ(ParseFiniteFloat(c.text), c.value);
  }
}

TEST(foundation, NumberTextOnlyTheFiniteReaderRefusesInfinityAndNaN) {
  EXPECT_EQ(ParseDecimalFloat("inf"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ParseDecimalFloat(" -inf"), -std::numeric_limits<float>::infinity());
  const std::optional<float> nan = ParseDecimalFloat("nan");
  // The value is dereferenced next, so an empty optional has to end the test here. NaN does not
  // equal itself, which is why isnan is used instead of a comparison.
  ASSERT_TRUE(nan.has_value());
  EXPECT_TRUE(std::isnan(*nan));
  for (const std::string_view text : {"inf", "-inf", "+inf", "nan", "infinity"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseFiniteFloat(text), kNoFloat);
  }
}

TEST(foundation, NumberTextExactReadersAllowNothingAroundTheNumber) {
  struct IntCase {
    std::string_view text;
    std::optional<std::int32_t> value;
  };
  // " 12" and "+5" are refused here although ParseDecimalInt accepts both. A leading minus is
  // still part of the number.
  const IntCase ints[] = {
      {"12", 12},       {"-7", -7},
      {"007", 7},       {" 12", kNoInt},
      {"12\n", kNoInt}, {"+5", kNoInt},
      {"", kNoInt},     {"12a", kNoInt},
      {"1.5", kNoInt},  {"2147483648", kNoInt},  // one past the range
  };
  for (const IntCase& c : ints) {
    SCOPED_TRACE(std::string("text \"") + std::string(c.text) + "\"");
    EXPECT_EQ(ParseExactInt(c.text), c.value);
  }
  struct FloatCase {
    std::string_view text;
    std::optional<float> value;
  };
  const FloatCase floats[] = {
      {"0.25", 0.25f},
      {"-1.5e3", -1500.0f},
      {".5", 0.5f},
      {" 0.25", kNoFloat},
      {"0.25 ", kNoFloat},
      {"+2", kNoFloat},
      {"0,25", kNoFloat},
      {"", kNoFloat},
      {"1e40", kNoFloat},
      {"inf", std::numeric_limits<float>::infinity()},  // finiteness is the caller's to ask
  };
  for (const FloatCase& c : floats) {
    SCOPED_TRACE(std::string("text \"") + std::string(c.text) + "\"");
    EXPECT_EQ(ParseExactFloat(c.text), c.value);
  }
}

// Stored files hold these texts: each is the shortest that reads back as the
// same value of its own type.
TEST(foundation, NumberTextWritesTheShortestTextThatReadsBack) {
  struct FloatCase {
    float value;
    std::string_view text;
  };
  // Whole values get no ".0", and large or small ones switch to an exponent of at least two
  // digits. The smallest float is about 1.4e-45, yet "1e-45" is enough because no other float lies
  // nearer to that text.
  const FloatCase floats[] = {
      {0.25f, "0.25"},
      {0.1f, "0.1"},  // the float's digits, not those of the double it widens to
      {-1.5f, "-1.5"},
      {100.0f, "100"},
      {123456792.0f, "123456792"},
      {1e-7f, "1e-07"},
      {1e38f, "1e+38"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {-0.0f, "-0"},
  };
  for (const FloatCase& c : floats) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DecimalText(c.value), c.text);
    // Negative zero equals positive zero in this comparison, so its sign is proved only by the
    // text check above.
    EXPECT_EQ(ParseDecimalFloat(DecimalText(c.value)), c.value);
  }
  // NaN could not sit in the table above, because the read-back comparison would fail for it.
  EXPECT_EQ(DecimalText(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(DecimalText(-std::numeric_limits<float>::infinity()), "-inf");
  EXPECT_EQ(DecimalText(std::numeric_limits<float>::quiet_NaN()), "nan");

  EXPECT_EQ(DecimalText(0.1), "0.1");
  // Widening 0.1f gives a double that differs from 0.1, so it takes 17 digits to name it.
  // Converting a float before the call would therefore change the stored text.
  EXPECT_EQ(DecimalText(static_cast<double>(0.1f)), "0.10000000149011612");
  EXPECT_EQ(DecimalText(-std::numeric_limits<double>::max()), "-1.7976931348623157e+308");
  EXPECT_EQ(DecimalText(std::numeric_limits<double>::denorm_min()), "5e-324");
  EXPECT_EQ(DecimalText(1e21), "1e+21");

  struct IntCase {
    std::int32_t value;
    std::string_view text;
  };
  // The smallest int has no positive counterpart, so it would catch a writer that negates first
  // and then prints.
  const IntCase ints[] = {
      {0, "0"},
      {-7, "-7"},
      {std::numeric_limits<std::int32_t>::max(), "2147483647"},
      {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
  };
  for (const IntCase& c : ints) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DecimalText(c.value), c.text);
    EXPECT_EQ(ParseDecimalInt(DecimalText(c.value)), c.value);
  }
  EXPECT_EQ(DecimalText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(DecimalText(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
}

TEST(foundation, NumberTextReadsTheSameUnderADecimalCommaLocale) {
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  bool switched = false;
  // Locale names differ between systems, so the first one installed is taken. A failed setlocale
  // returns null and leaves the current locale unchanged.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      switched = true;
      break;
    }
  }
  EXPECT_EQ(ParseFiniteFloat("0.25"), 0.25f);
  EXPECT_EQ(ParseFiniteFloat("0,25"), kNoFloat);
  EXPECT_EQ(ParseDecimalInt("1,5"), kNoInt);
  EXPECT_EQ(DecimalText(0.25f), "0.25");
  EXPECT_EQ(DecimalText(1234567), "1234567");  // no grouping either
  // The locale belongs to the whole process and the skip below returns at once, so it is put back
  // first.
  std::setlocale(LC_NUMERIC, before.c_str());
  if (!switched) GTEST_SKIP() << "no locale with a decimal comma on this machine";
}

}  // namespace
