/*
 * Pins the exact text written for whole snapshots and for single floats, integers and strings.
 * Fixture builds a list and kFixtureBytes holds its expected output, compared byte for byte, so
 * the two must change together. The comparison runs once under the current locale and once while
 * CommaLocale has switched the numeric locale, where the same bytes are also read back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "game/decoration/list_decor_snap_shot.h"
#include "game/decoration/snap_shot_json_writer.h"

namespace {

using game::CarDecor;
using game::CarPartDecor;
using game::ListDecorSnapShot;

// One record with a part that exercises every number form and escape class,
// and a bare record with a negative ID.
ListDecorSnapShot Fixture() {
  CarPartDecor part;
  part.Position = {-98.0f, 0.5f};
  part.Scale = {1.5e-05f, 1.0f};
  // The bytes after \x7f are UTF-8 sequences of two, three and four bytes. The slash that follows
  // also ends the last hex escape, which would otherwise take in any hex digit after it.
  part.SortingLayerName = "a\"b\\c\b\f\n\r\t\x01\x7f\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80/z";
  part.SortingLayer = -12;
  part.PathMainBinary = "NUVIK_JEEP/wheel";
  CarDecor record;
  record.NameCar = "JEEP";
  record.NameCharactor = "NUVIK";
  record.ID = 1;
  // The default part shows that zeros and empty strings are written out, not left out.
  record.p_ListCarPartDecor = {part, CarPartDecor{}};
  CarDecor bare;
  bare.ID = -7;
  ListDecorSnapShot list;
  list.p_ListCarDecor = {record, bare};
  return list;
}

constexpr const char* kFixtureBytes =
    R"([{"NameCar":"JEEP","NameCharactor":"NUVIK","ID":1,"ListPartCar":[)"
    R"({"PositionPartCar":{"x":-98,"y":0.5},"ScalePartCar":{"x":1.5E-05,"y":1},)"
    R"("SortingLayerName":"a\"b\\c\b\f\n\r\t\u0001\u007f\u00e9\u20ac\ud83d\ude00/z",)"
    R"("SortingLayer":"-12","PathMainBinary":"NUVIK_JEEP/wheel"},)"
    R"({"PositionPartCar":{"x":0,"y":0},"ScalePartCar":{"x":0,"y":0},"SortingLayerName":"",)"
    R"("SortingLayer":"0","PathMainBinary":""}]},)"
    R"({"NameCar":"","NameCharactor":"","ID":-7,"ListPartCar":[]}])";

// Switches the C and C++ numeric locale to one that writes decimal commas
// while alive, when the machine has one.
class CommaLocale {
 public:
  // Calling setlocale with a null pointer only queries. Its result is copied into a string because
  // later setlocale calls may overwrite the buffer it points to.
  CommaLocale() : previousC_(std::setlocale(LC_NUMERIC, nullptr)), previousCpp_(std::locale()) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8",
                             "ru_RU.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8"}) {
      if (std::setlocale(LC_NUMERIC, name) == nullptr) continue;
      if (std::localeconv()->decimal_point[0] != ',') continue;
      try {
        // Replaces only the numeric category of the C++ locale. Constructing a locale by name
        // throws when that name is unknown, and the next candidate is then tried.
        std::locale::global(std::locale(previousCpp_, std::locale(name), std::locale::numeric));
      } catch (const std::runtime_error&) {
        continue;
      }
      active_ = true;
      return;
    }
    // No candidate fitted, but one may have changed the C locale before it was turned down, so the
    // old one is put back.
    std::setlocale(LC_NUMERIC, previousC_.c_str());
  }
  ~CommaLocale() {
    std::setlocale(LC_NUMERIC, previousC_.c_str());
    std::locale::global(previousCpp_);
  }
  // A copy would restore the locale at its own end, while the first object was still meant to hold
  // it.
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;
  bool active() const { return active_; }

 private:
  std::string previousC_;
  std::locale previousCpp_;
  bool active_ = false;
};

// WriteJsonFloat appends to its argument, so each value starts from an empty string.
std::string FloatText(float value) {
  std::string out;
  game::WriteJsonFloat(out, value);
  return out;
}

}  // namespace

TEST(decoration, SnapshotWriterBytesOfAFixture) {
  EXPECT_EQ(Fixture().SaveJsonText(), kFixtureBytes);
  const nlohmann::json doc = nlohmann::json::parse(kFixtureBytes, nullptr, false);
  ASSERT_TRUE(doc.is_array());  // the bytes are valid JSON
}

TEST(decoration, SnapshotWriterIgnoresACommaDecimalLocale) {
  const CommaLocale comma;
  // Without a comma locale the checks below would only repeat the previous test.
  if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_EQ(Fixture().SaveJsonText(), kFixtureBytes);
  ListDecorSnapShot read;
  read.ReadJson(nlohmann::json::parse(kFixtureBytes, nullptr, false));
  ASSERT_EQ(read.p_ListCarDecor.size(), 2u);
  ASSERT_EQ(read.p_ListCarDecor[0].p_ListCarPartDecor.size(), 2u);
  // These two values have a decimal point in the text, so they would change if reading followed
  // the locale.
  EXPECT_EQ(read.p_ListCarDecor[0].p_ListCarPartDecor[0].Position.Y, 0.5f);
  EXPECT_EQ(read.p_ListCarDecor[0].p_ListCarPartDecor[0].Scale.X, 1.5e-05f);
}

TEST(decoration, SnapshotWriterFloatForms) {
  struct Case {
    float value;
    const char* text;
  };
  // Digits are the fewest that read back as the same float, so a third gives 0.33333334.
  // Magnitudes from 0.0001 up to but not including 1e9 use fixed form; others use an exponent with
  // a sign and at least two digits. Negative zero and values that are not finite are written as 0,
  // since JSON has no form for infinity or NaN.
  const Case cases[] = {
      {0.5f, "0.5"},
      {-98.0f, "-98"},
      {1.0f, "1"},
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.33333334"},
      {123.25f, "123.25"},
      {-0.0035f, "-0.0035"},
      {0.0001f, "0.0001"},  // the point three places left: still fixed
      {0.00012345f, "0.00012345"},
      {1.5e-05f, "1.5E-05"},  // four places left: exponent form
      {1e-05f, "1E-05"},
      {-2.5e-07f, "-2.5E-07"},
      {16777216.0f, "16777216"},
      {100000000.0f, "100000000"},  // nine places: still fixed
      {123456789.0f, "123456790"},  // its shortest digits are 12345679
      {1e9f, "1E+09"},              // ten places: exponent form
      {1e10f, "1E+10"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {std::numeric_limits<float>::denorm_min(), "1E-45"},
      {std::numeric_limits<float>::min(), "1.1754944E-38"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {std::numeric_limits<float>::infinity(), "0"},
      {-std::numeric_limits<float>::infinity(), "0"},
      {std::numeric_limits<float>::quiet_NaN(), "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FloatText(c.value), c.text);
  }
}

TEST(decoration, SnapshotWriterIntegersAndStrings) {
  std::string out;
  // The 32-bit minimum has no positive counterpart, so it cannot be written by negating it first.
  game::WriteJsonInt(out, std::numeric_limits<std::int32_t>::min());
  out += ' ';
  game::WriteJsonInt(out, 0);
  out += ' ';
  // A byte that is not UTF-8 becomes U+FFFD rather than breaking the file.
  game::WriteJsonString(out, std::string("x\xff y\x00z~", 7));
  // The explicit length of 7 above keeps the zero byte; a string built from the literal alone
  // would end after y.
  EXPECT_EQ(out, "-2147483648 0 \"x\\ufffd y\\u0000z~\"");
}
