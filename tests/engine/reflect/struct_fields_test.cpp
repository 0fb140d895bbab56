/*
 * Checks that a reflected struct is filled from JSON by key name, whatever the order of keys or
 * declarations. Each case reads one text into a fresh struct and compares both the returned
 * success flag and every field, since a failed read may still have filled some of them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/reflect/field_traits.h"

namespace {

// Declared out of name order, with two fields under one name.
struct Part {
  // The order matters to the table below, whose expected values are brace-initialised in
  // declaration order.
  std::string zName;
  int count = 0;
  float weight = 0;
  int twinA = 0;
  int twinB = 0;
  static void Reflect(engine::StructBuilder<Part>& s) {
    // "twin" is registered twice with another field between, so a single key must write both twinA
    // and twinB.
    s.Field("zName", &Part::zName)
        .Field("twin", &Part::twinA)
        .Field("count", &Part::count)
        .Field("weight", &Part::weight)
        .Field("twin", &Part::twinB);
  }
};

TEST(reflect, StructFieldsAreMatchedToKeysByName) {
  struct Case {
    const char* what;
    const char* json;
    bool ok;
    Part expected;
  };
  const Case cases[] = {
      {"every key",
       R"({"weight": 2.5, "zName": "wheel", "count": 3, "twin": 7})",
       true,
       {"wheel", 3, 2.5f, 7, 7}},
      {"some keys", R"({"count": 4})", true, {"", 4, 0, 0, 0}},
      {"an unknown key fails, the rest is read",
       R"({"count": 5, "colour": 1, "zName": "x"})",
       false,
       {"x", 5, 0, 0, 0}},
      {"a malformed value fails, the rest is read",
       R"({"count": "five", "weight": 1})",
       false,
       {"", 0, 1, 0, 0}},
      {"a name's prefix is not the name", R"({"coun": 1, "zNam": "y"})", false, {"", 0, 0, 0, 0}},
      {"not an object", R"([1, 2])", false, {"", 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts from the defaults, so a field whose key is absent, unknown or malformed must still
    // show "" or 0.
    Part part;
    engine::ReadContext ctx;
    EXPECT_EQ(engine::FieldTraits<Part>::Read(nlohmann::json::parse(c.json), part, ctx), c.ok);
    EXPECT_EQ(part.zName, c.expected.zName);
    EXPECT_EQ(part.count, c.expected.count);
    EXPECT_EQ(part.weight, c.expected.weight);
    EXPECT_EQ(part.twinA, c.expected.twinA);
    EXPECT_EQ(part.twinB, c.expected.twinB);
  }
}

}  // namespace
