/*
 * Checks how decoration snapshots are read from JSON text, covering records, parts, limits and
 * logged warnings. Read parses a whole text into a list, and ReadPart wraps one part object in the
 * smallest list that can hold it, so the case tables state only the JSON under test. The last test
 * goes the other way first: it writes lists with SaveJsonText, reads them back through Read and
 * compares the floats bit by bit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/decoration/list_decor_snap_shot.h"

namespace {

game::ListDecorSnapShot Read(const std::string& text) {
  game::ListDecorSnapShot list;
  // With exceptions turned off, text that is not JSON yields a discarded value instead of
  // throwing, and ReadJson receives that value like any other.
  list.ReadJson(nlohmann::json::parse(text, nullptr, false));
  return list;
}

// One part object inside one record.
game::CarPartDecor ReadPart(const std::string& partJson) {
  const game::ListDecorSnapShot list = Read(R"([{"ListPartCar":[)" + partJson + "]}]");
  // Guards the [0] lookups below. The ASSERT macros cannot be used in a function that returns a
  // value, so a failure is recorded here and an empty part is returned, which lets the remaining
  // cases run.
  if (list.p_ListCarDecor.size() != 1 || list.p_ListCarDecor[0].p_ListCarPartDecor.size() != 1) {
    ADD_FAILURE() << "the part was not read";
    return {};
  }
  return list.p_ListCarDecor[0].p_ListCarPartDecor[0];
}

}  // namespace

TEST(decoration, SnapshotReaderRecords) {
  struct Case {
    const char* text;
    std::vector<std::string> names;  // NameCar/NameCharactor/ID/part count per record
  };
  // An ID may be a number or text with outer spaces or a plus sign, so " 1 " gives 1. Text that is
  // not a number, a fraction, null and 3000000000, which is above the 32-bit maximum of
  // 2147483647, give 0. Elements that are not objects are dropped from both lists: [1,{},"x",{}]
  // leaves two parts.
  const Case cases[] = {
      {R"({"NameCar":"JEEP"})", {}},  // not an array
      {"[1,\"x\",null,[],{\"NameCar\":\"JEEP\"}]", {"JEEP//0/0"}},
      {R"([{"ID":2,"NameCharactor":"OLKA","NameCar":"TANK","Other":{"a":1}}])", {"TANK/OLKA/2/0"}},
      {R"([{"ID":"2"},{"ID":" 1 "},{"ID":"+2"},{"ID":"abc"},{"ID":1.5},{"ID":3000000000},{"ID":null}])",
       {"//2/0", "//1/0", "//2/0", "//0/0", "//0/0", "//0/0", "//0/0"}},
      {R"([{"NameCar":7,"NameCharactor":true}])", {"7/true/0/0"}},
      {R"([{"ListPartCar":{"a":{}}},{"ListPartCar":[1,{},"x",{}]}])", {"//0/0", "//0/2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> names;
    for (const game::CarDecor& record : Read(c.text).p_ListCarDecor) {
      names.push_back(record.NameCar + "/" + record.NameCharactor + "/" + std::to_string(record.ID) + "/" +
                      std::to_string(record.p_ListCarPartDecor.size()));
    }
    EXPECT_EQ(names, c.names);
  }
}

TEST(decoration, SnapshotReaderParts) {
  struct Case {
    const char* json;
    // Expected position (x, y) and scale (sx, sy).
    float x, y, sx, sy;
    const char* layer;
    std::int32_t order;
    const char* path;
  };
  // Sorting orders are clamped to the signed 16-bit range, so "99999" becomes 32767. A coordinate
  // that is not finite as a float, such as 1e39, or not plain decimal text, such as "1,5" or
  // "0x10", becomes 0 without affecting its neighbours. The one path kept is a folder and a name
  // joined by a single slash; the other forms listed come back empty.
  const Case cases[] = {
      {"{}", 0, 0, 0, 0, "", 0, ""},
      {R"({"PathMainBinary":"NUVIK_JEEP/wheel 1","SortingLayer":"12","SortingLayerName":"Shadow",
           "ScalePartCar":{"y":2,"x":"0.25"},"PositionPartCar":{"x":-98,"y":1.5E-05}})",
       -98, 1.5e-05f, 0.25f, 2, "Shadow", 12, "NUVIK_JEEP/wheel 1"},
      {R"({"SortingLayer":12})", 0, 0, 0, 0, "", 12, ""},
      {R"({"SortingLayer":"99999"})", 0, 0, 0, 0, "", 32767, ""},
      {R"({"SortingLayer":-2147483648})", 0, 0, 0, 0, "", -32768, ""},
      {R"({"SortingLayer":"twelve"})", 0, 0, 0, 0, "", 0, ""},
      {R"({"PositionPartCar":{"x":1e39,"y":"NaN"},"ScalePartCar":{"x":"Infinity","y":"-inf"}})", 0, 0, 0, 0,
       "", 0, ""},
      {R"({"PositionPartCar":{"x":"1,5","y":"0x10"},"ScalePartCar":{"x":" 2 ","y":"+3"}})", 0, 0, 2, 3, "", 0,
       ""},
      {R"({"PositionPartCar":[1,2],"ScalePartCar":"1"})", 0, 0, 0, 0, "", 0, ""},
      {R"({"PositionPartCar":{"y":4}})", 0, 4, 0, 0, "", 0, ""},
      {R"({"PathMainBinary":"../secret/x"})", 0, 0, 0, 0, "", 0, ""},
      {R"({"PathMainBinary":"/etc/passwd"})", 0, 0, 0, 0, "", 0, ""},
      {R"({"PathMainBinary":"NUVIK_JEEP"})", 0, 0, 0, 0, "", 0, ""},
      {R"({"PathMainBinary":"a/b/c"})", 0, 0, 0, 0, "", 0, ""},
      {R"({"PathMainBinary":"NUVIK_JEEP/wh\u00e9el"})", 0, 0, 0, 0, "", 0, ""},
      {R"({"PathMainBinary":"NUVIK_JEEP\\wheel"})", 0, 0, 0, 0, "", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const game::CarPartDecor part = ReadPart(c.json);
    // The comparison is exact, so numbers given as text must also reach the nearest float.
    EXPECT_EQ(part.Position.X, c.x);
    EXPECT_EQ(part.Position.Y, c.y);
    EXPECT_EQ(part.Scale.X, c.sx);
    EXPECT_EQ(part.Scale.Y, c.sy);
    EXPECT_EQ(part.SortingLayerName, c.layer);
    EXPECT_EQ(part.SortingLayer, c.order);
    EXPECT_EQ(part.PathMainBinary, c.path);
  }
}

TEST(decoration, SnapshotReaderLogsUnreadableNumbersAndCapsParts) {
  // Must exist before Read runs, because the warnings checked below are raised during that call.
  engine::LogCapture log;
  std::string parts;
  // Each part carries its index as sorting order, which shows later which parts were kept.
  for (int i = 0; i < 70; ++i)
    parts += std::string(i ? "," : "") + R"({"SortingLayer":)" + std::to_string(i) + "}";
  const game::ListDecorSnapShot list = Read(R"([{"ID":"x","ListPartCar":[)" + parts + "]},{\"ID\":2}]");
  ASSERT_EQ(list.p_ListCarDecor.size(), 2u);  // the rest of the file still reads
  ASSERT_EQ(list.p_ListCarDecor[0].p_ListCarPartDecor.size(), game::CarDecor::kMaxParts);
  // Parts 0 to 63 stay and 64 to 69 are dropped, so the cap cuts the end of the list, not its
  // start.
  EXPECT_EQ(list.p_ListCarDecor[0].p_ListCarPartDecor.back().SortingLayer, 63);
  EXPECT_EQ(list.p_ListCarDecor[1].ID, 2);
  EXPECT_TRUE(log.Contains("'ID' is not an integer", engine::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("more than 64 parts", engine::LogLevel::Warning));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(decoration, SnapshotWriteThenReadKeepsFloatsBitIdentical) {
  // The fixed seed gives the same sequence on each run, so a failure can be repeated.
  std::mt19937 random(20240611u);
  std::vector<float> values = {0.5f,          -98.0f,          1.5e-05f, 0.1f, 16777217.0f,
                               3.4028235e38f, 1.17549435e-38f, 1e-45f,   0.0f};
  while (values.size() < 20000) {
    // Reinterpreting 32 random bits spreads the values over all exponents, subnormals included,
    // which a uniform range of floats would hardly reach.
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    // Infinities, NaN and negative zero are all written as 0 and could not come back with the same
    // bits. Positive zero is already in the list above.
    if (std::isfinite(value) && value != 0.0f) values.push_back(value);
  }
  game::CarDecor record;
  // Four values fill one part, so 20000 values make 5000 parts.
  for (std::size_t i = 0; i + 3 < values.size(); i += 4) {
    game::CarPartDecor part;
    part.Position = {values[i], values[i + 1]};
    part.Scale = {values[i + 2], values[i + 3]};
    record.p_ListCarPartDecor.push_back(part);
  }
  std::size_t checked = 0;
  // The reader keeps at most kMaxParts parts per record, so the parts go through in slices: 78 of
  // 64 and a last one of 8.
  for (std::size_t start = 0; start < record.p_ListCarPartDecor.size(); start += game::CarDecor::kMaxParts) {
    game::ListDecorSnapShot list;
    list.p_ListCarDecor.emplace_back();
    auto& parts = list.p_ListCarDecor[0].p_ListCarPartDecor;
    const auto end = std::min(start + game::CarDecor::kMaxParts, record.p_ListCarPartDecor.size());
    parts.assign(record.p_ListCarPartDecor.begin() + static_cast<std::ptrdiff_t>(start),
                 record.p_ListCarPartDecor.begin() + static_cast<std::ptrdiff_t>(end));
    const game::ListDecorSnapShot back = Read(list.SaveJsonText());
    ASSERT_EQ(back.p_ListCarDecor.size(), 1u);
    ASSERT_EQ(back.p_ListCarDecor[0].p_ListCarPartDecor.size(), parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const game::CarPartDecor& a = parts[i];
      const game::CarPartDecor& b = back.p_ListCarDecor[0].p_ListCarPartDecor[i];
      for (const auto& [x, y] : {std::pair{a.Position.X, b.Position.X}, std::pair{a.Position.Y, b.Position.Y},
                                 std::pair{a.Scale.X, b.Scale.X}, std::pair{a.Scale.Y, b.Scale.Y}}) {
        // Comparing bits also catches a lost sign on zero, which == would accept.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(x), std::bit_cast<std::uint32_t>(y)) << x;
        ++checked;
      }
    }
  }
  // Shows that the loops really compared all complete groups of four, here 20000 values.
  EXPECT_EQ(checked, values.size() / 4 * 4);
}
