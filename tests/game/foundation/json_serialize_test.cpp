/*
 * Checks how JSON text turns into typed fields and how those fields turn back into JSON text.
 * Three small structs declare their fields through static descriptors, and Read runs a text
 * through the deserializer for the tests that look at single fields. Numeric fields start at -1,
 * so a value that was skipped can be told from one that was read as zero. Other tests call the
 * single-item functions on a bare JSON object, or write a record to a file and to a stream and
 * compare the two texts.
 */
#include "game/foundation/json_serialize.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "game/foundation/enum_collection.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Color;
using game::JSONSerialize;

// Serves both as a nested object and as a list element in Record, so one type covers both kinds of
// nesting.
struct Leaf : game::JSONClass {
  int count = -1;
  static const game::JSONDescriptor<Leaf>& Descriptor() {
    // A function-local static is built on the first call and shared after that. It holds member
    // pointers rather than an instance, so one descriptor serves all Leaf objects.
    static const game::JSONDescriptor<Leaf> d{game::Item("count", &Leaf::count)};
    return d;
  }
};

struct Named : game::JSONClass {
  std::string name;
  static const game::JSONDescriptor<Named>& Descriptor() {
    static const game::JSONDescriptor<Named> d{game::Item("name", &Named::name)};
    return d;
  }
};

// Has its own static Descriptor, which hides the one inherited from Named. The Base entry is
// therefore what brings the name field into this record.
struct Record : Named {
  int count = -1;
  float speed = -1.0f;
  bool flag = false;
  game::CAR_TYPE car = game::CAR_TYPE::CRANE;
  Color tint;
  engine::Vector2 at2;
  engine::Vector3 at3;
  engine::Vector4 at4;
  Leaf leaf;
  std::vector<Leaf> leaves;
  static const game::JSONDescriptor<Record>& Descriptor() {
    // Plain values go in as Item, a nested object as Node and a vector of objects as List. A new
    // field needs an entry here to take part in reading and writing.
    static const game::JSONDescriptor<Record> d = game::Fields<Record>({
        game::Base<Named, Record>(),
        {game::Item("count", &Record::count), game::Item("speed", &Record::speed),
         game::Item("flag", &Record::flag), game::Item("car", &Record::car),
         game::Item("tint", &Record::tint), game::Item("at2", &Record::at2), game::Item("at3", &Record::at3),
         game::Item("at4", &Record::at4), game::Node("leaf", &Record::leaf),
         game::List("leaves", &Record::leaves)},
    });
    return d;
  }
};

// A refused text is reported without ending the test, and a default Record comes back, so the
// caller's next checks still run, against the starting values.
Record Read(const std::string& json) {
  auto record = JSONSerialize::Deserialize<Record>(json);
  EXPECT_TRUE(record.has_value()) << json;
  return record.value_or(Record{});
}

}  // namespace

TEST(foundation, JsonSerializeIntegerReadsStringOrNumberAndKeepsItsValueOtherwise) {
  struct Case {
    const char* json;
    int expected;
  };
  // Fractions are cut toward zero, so 7.9 gives 7 and -7.9 gives -7. A number outside the int
  // range, such as 3000000000, is dropped rather than wrapped, and null counts the same as a
  // missing key.
  for (const Case& c : std::vector<Case>{
           {R"({"count": "7"})", 7},
           {R"({"count": 7})", 7},
           {R"({"count": 7.9})", 7},
           {R"({"count": -7.9})", -7},
           {R"({"count": "x"})", -1},
           {R"({"count": "7x"})", -1},
           {R"({"count": 1e300})", -1},
           {R"({"count": 3000000000})", -1},
           {R"({"count": "99999999999"})", -1},
           {R"({"count": null})", -1},
           {R"({})", -1},
       }) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(Read(c.json).count, c.expected);
  }
}

TEST(foundation, JsonSerializeWritesItemsAsTextsThatReadBack) {
  Record r;
  r.name = "jeep";
  r.count = 12;
  r.speed = 0.5f;
  r.flag = true;
  r.car = game::CAR_TYPE::JEEP;
  r.tint = {1.0f, 0.5f, 0.0f, 1.0f};
  r.at2 = {1.5f, -2.0f};
  r.at3 = {1, 2, 3};
  r.at4 = {1, 2, 3, 4};
  r.leaf.count = 5;
  // Only the second leaf is changed below, so the list's order is checked as well as its length.
  r.leaves = {Leaf{}, Leaf{}};
  r.leaves[1].count = 9;
  nlohmann::json object;
  JSONSerialize::Serialize(r, object);
  // Indexing a non-const JSON object adds a null for a missing key, so an item that was not
  // written shows up as a failed comparison here.
  EXPECT_EQ(object["name"], "jeep");
  EXPECT_EQ(object["count"], "12");
  EXPECT_EQ(object["speed"], "0.5");
  EXPECT_EQ(object["flag"], "true");
  EXPECT_EQ(object["car"], "JEEP");
  // Each channel is multiplied by 255 and cut, not rounded: 0.5 gives 127.5 and is written as 127.
  EXPECT_EQ(object["tint"], "255,127,0,255");
  EXPECT_EQ(object["at2"], "1.5,-2");
  EXPECT_EQ(object["at4"], "1,2,3,4");
  EXPECT_EQ(object["leaf"]["count"], "5");
  ASSERT_TRUE(object["leaves"].is_array());
  EXPECT_EQ(object["leaves"][1]["count"], "9");

  const Record back = Read(object.dump());
  EXPECT_EQ(back.name, "jeep");
  EXPECT_EQ(back.count, 12);
  EXPECT_EQ(back.speed, 0.5f);
  EXPECT_TRUE(back.flag);  // a flag written as text reads back true
  EXPECT_EQ(back.car, game::CAR_TYPE::JEEP);
  // Green comes back as 127/255, about 0.498, and not as the 0.5 that was stored, because the text
  // holds whole steps only.
  EXPECT_EQ(back.tint, (Color{1.0f, 127.0f / 255.0f, 0.0f, 1.0f}));
  EXPECT_EQ(back.at2, (engine::Vector2{1.5f, -2.0f}));
  EXPECT_EQ(back.at3, (engine::Vector3{1, 2, 3}));
  EXPECT_EQ(back.at4, (engine::Vector4{1, 2, 3, 4}));
  EXPECT_EQ(back.leaf.count, 5);
  // Ends the test on a wrong size, since the lines below index the vector without a bounds check.
  ASSERT_EQ(back.leaves.size(), 2U);
  EXPECT_EQ(back.leaves[0].count, -1);
  EXPECT_EQ(back.leaves[1].count, 9);
}

TEST(foundation, JsonSerializeFlagReadsABooleanOrItsText) {
  struct Case {
    const char* json;
    bool expected;
  };
  // Text other than "true" leaves the flag false, which is also its starting value.
  for (const Case& c : std::vector<Case>{{R"({"flag": true})", true},
                                         {R"({"flag": "true"})", true},
                                         {R"({"flag": false})", false},
                                         {R"({"flag": "false"})", false},
                                         {R"({"flag": "yes"})", false},
                                         {R"({})", false}}) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(Read(c.json).flag, c.expected);
  }
}

TEST(foundation, JsonSerializeColourTexts) {
  struct Case {
    const char* text;
    Color expected;
  };
  // Equal to the tint of a fresh Record, so it is the expected result wherever the text is
  // refused.
  const Color kept{};
  // Six hex digits leave alpha at 1, while eight take it from the last pair: 80 is 128, giving
  // 128/255. In the comma form each part is divided by 255, so 51 gives 0.2. A missing alpha there
  // reads 0 and not 1.
  for (const Case& c : std::vector<Case>{
           {"FF8000", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
           {"ff800080", {1.0f, 128.0f / 255.0f, 0.0f, 128.0f / 255.0f}},
           {"255,0,51,255", {1.0f, 0.0f, 0.2f, 1.0f}},
           {"255,0", {1.0f, 0.0f, 0.0f, 0.0f}},  // missing parts read 0
           {"255,x,0,255", {1.0f, 0.0f, 0.0f, 1.0f}},
           {"FFF", kept},  // hex needs six or eight digits
           {"FF80001", kept},
           {"", kept},
       }) {
    SCOPED_TRACE(c.text);
    nlohmann::json object{{"tint", c.text}};
    Record r;
    JSONSerialize::SetJSONItem(object, "tint", r.tint);
    // Channels are compared one by one with a small tolerance, because a division such as 51/255
    // need not equal the literal 0.2f bit for bit.
    EXPECT_FLOAT_EQ(r.tint.r, c.expected.r);
    EXPECT_FLOAT_EQ(r.tint.g, c.expected.g);
    EXPECT_FLOAT_EQ(r.tint.b, c.expected.b);
    EXPECT_FLOAT_EQ(r.tint.a, c.expected.a);
  }
  EXPECT_TRUE(JSONSerialize::OnlyHexInString("09afAF"));
  EXPECT_FALSE(JSONSerialize::OnlyHexInString("09 af"));
  EXPECT_FALSE(JSONSerialize::OnlyHexInString(""));
  // Hex output rounds where the comma form cuts: 0.5 becomes 80, which is 128, against 127 in
  // ItemText.
  EXPECT_EQ(JSONSerialize::ColorToHex({1.0f, 0.5f, 0.0f, 1.0f}), "FF8000FF");
}

TEST(foundation, JsonSerializeColourTextsWriteBackAsTheyWereRead) {
  struct Case {
    const char* read;
    const char* written;
  };
  // Channels are not held to 0 to 255, so negative and very large steps survive. The bound is
  // 16777216, or 2^24, past which a float can no longer hold every whole number; 666666663 is
  // brought down to it.
  for (const Case& c : std::vector<Case>{
           {"255,127,0,255", "255,127,0,255"},
           {"-1,-128,0,0", "-1,-128,0,0"},
           {"-23200,0,4,0", "-23200,0,4,0"},
           {"100000,-99999,7,300", "100000,-99999,7,300"},
           {"16777216,-16777215,8388609,3", "16777216,-16777215,8388609,3"},
           {"1.5,0.25,254.9,255", "1,0,254,255"},                  // fractions of a step are cut
           {"666666663,-90000000,0,0", "16777216,-16777216,0,0"},  // held where a float still counts
       }) {
    SCOPED_TRACE(c.read);
    // The written form is read as well and must give itself again, so a colour does not drift when
    // it is loaded and saved repeatedly.
    for (const char* text : {c.read, c.written}) {
      nlohmann::json object{{"tint", text}};
      Record r;
      JSONSerialize::SetJSONItem(object, "tint", r.tint);
      EXPECT_EQ(JSONSerialize::ItemText(r.tint), c.written);
    }
  }
}

TEST(foundation, JsonSerializeNonFiniteValuesNeverReachACast) {
  const float inf = std::numeric_limits<float>::infinity();
  // Casting NaN, infinity or a too large float to an integer is undefined in C++, so these are
  // settled first: NaN and both infinities give 0, and 1e30 stops at the largest int. The 2^24
  // bound belongs to reading and does not apply to a Color built directly.
  EXPECT_EQ(JSONSerialize::ItemText(Color{std::nanf(""), inf, -inf, 1e30f}), "0,0,0,2147483647");
  // The second argument fixes the length of the result. Parts missing at the end and empty parts
  // between commas both become 0.
  EXPECT_EQ(JSONSerialize::SetVector("1,2", 4), (std::vector<float>{1, 2, 0, 0}));
  EXPECT_EQ(JSONSerialize::SetVector("1,,3", 3), (std::vector<float>{1, 0, 3}));
  // 1e300 fits a double but not a float, so the field keeps its -1 instead of becoming infinite.
  EXPECT_EQ(Read(R"({"speed": 1e300})").speed, -1.0f);
  EXPECT_EQ(Read(R"({"speed": "2.25"})").speed, 2.25f);
}

TEST(foundation, JsonSerializeNumberTextsIgnoreTheLocale) {
  // Passing null only asks for the current locale. The answer is copied because a later setlocale
  // call may overwrite the returned buffer.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  EXPECT_EQ(JSONSerialize::ItemText(0.25f), "0.25");
  EXPECT_EQ(Read(R"({"speed": "0.25"})").speed, 0.25f);
  std::setlocale(LC_NUMERIC, before.c_str());
  // GTEST_SKIP returns from the test, so it has to follow the restoring call; otherwise the
  // changed locale would leak into later tests.
  if (!switched) GTEST_SKIP() << "no German locale on this machine";
}

TEST(foundation, JsonSerializeHostileTextYieldsNoRecord) {
  const std::string deep(65, '[');
  // Every bracket is closed here, so this text is valid JSON and only its depth can be the cause
  // of refusal. The run of 65 open brackets is also incomplete.
  const std::string deepObject = "{\"a\":" + std::string(70, '[') + std::string(70, ']') + "}";
  for (const std::string& text :
       std::vector<std::string>{"", "not json", "[1, 2]", "\"text\"", "{\"count\": ", deep, deepObject,
                                std::string(100000, '{')}) {
    SCOPED_TRACE(text.substr(0, 20));
    // Valid JSON is not enough: an array or a string at the top level yields no record either.
    EXPECT_FALSE(JSONSerialize::Deserialize<Record>(text).has_value());
  }
  // Depth within the limit still reads, and brackets in strings do not count.
  EXPECT_EQ(Read(R"({"name": ")" + std::string(100, '[') + R"(", "count": "3"})").count, 3);
  // Values of the wrong kind are skipped one by one.
  const Record r = Read(R"({"leaf": [], "leaves": {"count": "1"}, "tint": 5, "name": 1, "count": "4"})");
  EXPECT_EQ(r.leaf.count, -1);
  EXPECT_TRUE(r.leaves.empty());
  EXPECT_EQ(r.count, 4);
  // The name must be present in a text that parses. An empty name and broken text both answer
  // false.
  EXPECT_TRUE(JSONSerialize::CheckParameters(R"({"a": 1})", "a"));
  EXPECT_FALSE(JSONSerialize::CheckParameters(R"({"a": 1})", ""));
  EXPECT_FALSE(JSONSerialize::CheckParameters("[", "a"));
}

TEST(foundation, JsonSerializeToFileReplacesWholeOrReportsFailure) {
  testing_support::TempFolder folder;
  Record r;
  r.count = 3;
  const auto file = folder.path() / "record.json";
  { std::ofstream(file) << "old"; }
  // The file already holds other text, so anything left over from it would make the read below
  // fail.
  ASSERT_TRUE(JSONSerialize::Serialize(file, r));
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(Read(text).count, 3);

  std::ostringstream out;
  ASSERT_TRUE(JSONSerialize::Serialize(out, r));
  // The file and stream overloads must produce the same text, character for character.
  EXPECT_EQ(out.str(), text);

  // A folder where the file should go cannot be replaced.
  std::filesystem::create_directories(folder.path() / "taken");
  EXPECT_FALSE(JSONSerialize::Serialize(folder.path() / "taken", r));
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "taken"));
}
