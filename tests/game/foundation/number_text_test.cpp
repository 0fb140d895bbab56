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

using game::ParseDecimalFloat;
using game::ParseDecimalInt;
using game::ParseFiniteFloat;

constexpr std::optional<std::int32_t> kNoInt;
constexpr std::optional<float> kNoFloat;

TEST(foundation, NumberTextIntegersAreTheWholeText) {
  struct Case {
    std::string_view text;
    std::optional<std::int32_t> value;
  };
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
    SCOPED_TRACE(std::string("text \"") + std::string(c.text) + "\"");
    EXPECT_EQ(ParseDecimalInt(c.text), c.value);
  }
}

TEST(foundation, NumberTextFloatsAreTheWholeTextWithAFullStop) {
  struct Case {
    std::string_view text;
    std::optional<float> value;
  };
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
    EXPECT_EQ(ParseFiniteFloat(c.text), c.value);
  }
}

TEST(foundation, NumberTextOnlyTheFiniteReaderRefusesInfinityAndNaN) {
  EXPECT_EQ(ParseDecimalFloat("inf"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ParseDecimalFloat(" -inf"), -std::numeric_limits<float>::infinity());
  const std::optional<float> nan = ParseDecimalFloat("nan");
  ASSERT_TRUE(nan.has_value());
  EXPECT_TRUE(std::isnan(*nan));
  for (const std::string_view text : {"inf", "-inf", "+inf", "nan", "infinity"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseFiniteFloat(text), kNoFloat);
  }
}

TEST(foundation, NumberTextReadsTheSameUnderADecimalCommaLocale) {
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  bool switched = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      switched = true;
      break;
    }
  }
  EXPECT_EQ(ParseFiniteFloat("0.25"), 0.25f);
  EXPECT_EQ(ParseFiniteFloat("0,25"), kNoFloat);
  EXPECT_EQ(ParseDecimalInt("1,5"), kNoInt);
  std::setlocale(LC_NUMERIC, before.c_str());
  if (!switched) GTEST_SKIP() << "no locale with a decimal comma on this machine";
}

}  // namespace
