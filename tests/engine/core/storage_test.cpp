/*
 * Checks how preferences, atomic file writes, path rules and resource loading behave across
 * restarts and with damaged input. Preference tests set values or plant a file on disk, call
 * `Restart` so that a new engine loads it, then read through the getters or inspect the files left
 * behind. The path tests call the two checking functions directly, and the resource test shows
 * lookups by path refusing names that lead out of the content folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/file_io.h"
#include "engine/storage/kept_aside.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "tests/support/engine_fixture.h"

namespace {

class preferences : public testing_support::EngineTest {};  // NOLINT(readability-identifier-naming)

TEST_F(preferences, PreferencesSurviveARestart) {
  engine().preferences().SetInt("STB_Police_Olka", 1);
  engine().preferences().SetString("JEEPAlbum", "MIREL");
  // No flush comes first, so values set just before a shutdown have to reach the disk as part of
  // the restart.
  Restart();
  EXPECT_EQ(engine().preferences().GetInt("STB_Police_Olka", 0), 1);
  EXPECT_EQ(engine().preferences().GetString("JEEPAlbum", ""), "MIREL");
  EXPECT_EQ(engine().preferences().GetInt("absent", 7), 7);
  EXPECT_EQ(engine().preferences().GetInt("JEEPAlbum", 5), 5);  // wrong kind reads as absent
  engine().preferences().DeleteAll();
  Restart();
  EXPECT_FALSE(engine().preferences().HasKey("STB_Police_Olka"));
}

TEST_F(preferences, KilledWriteLeavesThePreviousFileWhole) {
  engine().preferences().SetInt("kept", 1);
  // Puts the value 1 on disk before the stray file is planted, so that the restart has a whole
  // file to find beside the broken one.
  engine().writer().Flush();
  const auto file = engine().preferences().file();
  // A write killed before its rename leaves only a stray temporary file.
  std::ofstream(file.string() + ".tmp") << "{\"kept\": 2, \"trunc";
  Restart();
  EXPECT_EQ(engine().preferences().GetInt("kept", 0), 1);
}

TEST_F(preferences, CorruptPreferencesAreKeptAsideNotLost) {
  const auto file = engine().preferences().file();
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "{not json";
  // In place before the restart, so that an error logged while the damaged file is loaded is
  // counted.
  engine::LogCapture capture;
  Restart();
  EXPECT_FALSE(engine().preferences().HasKey("anything"));
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".bad"));
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

// Every damaged file keeps a copy of its own; a too large file counts as
// damaged rather than being read whole.
TEST_F(preferences, EachDamagedFileIsKeptAsideUnderItsOwnName) {
  const auto file = engine().preferences().file();
  // Well-formed JSON with a key "a", and 9 bytes over the limit: 7 before the filler and 2 after
  // it. `HasKey("a")` would be true if the file were parsed, so a false answer shows that its size
  // ruled it out.
  const std::string tooLarge = "{\"a\": \"" + std::string(engine::Preferences::kMaxFileBytes, 'x') + "\"}";
  // Three kinds of damage: text that does not parse, valid JSON whose top level is not an object,
  // and a file over the size limit.
  const std::vector<std::string> damaged = {"{first", "[\"second\"]", tooLarge};
  for (const std::string& text : damaged) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    engine::LogCapture capture;
    Restart();
    EXPECT_FALSE(engine().preferences().HasKey("a"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
  }
  // Read back only after all three rounds, so a later copy that overwrote an earlier one would
  // show up as the wrong text at that index.
  for (std::size_t i = 0; i < damaged.size(); ++i)
    EXPECT_EQ(engine::ReadWholeFile(engine::KeptAsideName(file, i)).value_or(""), damaged[i]) << i;
}

// Values the getters do not read (fractions, flags, lists, integers beyond
// int) survive a save of the other values.
TEST_F(preferences, ValuesOfOtherKindsAreKeptThroughASave) {
  const auto file = engine().preferences().file();
  std::filesystem::create_directories(file.parent_path());
  const nlohmann::json others = {{"volume", 0.75},  {"muted", true},        {"list", {1, 2}},
                                 {"none", nullptr}, {"huge", 8589934592LL}, {"map", {{"k", "v"}}}};
  std::ofstream(file) << others.dump();
  Restart();
  EXPECT_TRUE(engine().preferences().HasKey("volume"));
  // 8589934592 is 2 to the power 33, whose low 32 bits are all zero. A narrowing cast would give
  // 0, which the default of -1 tells apart from a refusal.
  EXPECT_EQ(engine().preferences().GetInt("huge", -1), -1);  // not wrapped into an int
  EXPECT_EQ(engine().preferences().GetString("volume", "none"), "none");
  // Changing one value makes the preferences write the file again, and that is when kinds the
  // getters cannot return could be lost.
  engine().preferences().SetInt("level", 3);
  Restart();
  EXPECT_EQ(engine().preferences().GetInt("level"), 3);
  nlohmann::json expected = others;
  expected["level"] = 3;
  // Compares parsed values and not text, so key order and spacing in the saved file do not matter.
  EXPECT_EQ(nlohmann::json::parse(engine::ReadWholeFile(file).value_or("")), expected);
}

TEST_F(preferences, AtomicWriteFailureKeepsOldContents) {
  const auto file = data() / "snap.json";
  ASSERT_TRUE(engine::WriteFileAtomically(file, "old"));
  // A directory already holding the temporary's name makes opening it fail, so the write stops
  // before the target is touched.
  std::filesystem::create_directory(file.string() + ".tmp");  // the temporary cannot be opened
  engine::LogCapture capture;
  EXPECT_FALSE(engine::WriteFileAtomically(file, "new"));
  EXPECT_EQ(engine::ReadWholeFile(file).value_or(""), "old");
}

TEST_F(preferences, PlainFileNames) {
  for (const char* bad : {"", ".", "..", "a/b", "..\\x", "/etc/passwd"}) {
    EXPECT_FALSE(engine::IsPlainFileName(bad)) << bad;
  }
  // The explicit length keeps the NUL inside the view; built from the bare literal it would end
  // after "a" and pass as a plain name.
  EXPECT_FALSE(engine::IsPlainFileName(std::string_view("a\0b", 3)));
  EXPECT_TRUE(engine::IsPlainFileName("SaveSnapShot2.json"));
}

// The rule works on whole path segments. A ".." segment is refused even where the path would
// resolve inside the folder, as in "a/../b", while names that merely contain dots, such as "..a"
// or "...", are accepted, and so are empty segments and a trailing slash.
TEST_F(preferences, ContentPathsMustStayInsideTheirFolder) {
  const std::string withNul("a\0/b", 4);
  for (const std::string& bad :
       {std::string(""), std::string("/etc/passwd"), std::string(".."), std::string("../up"),
        std::string("a/.."), std::string("a/../b"), std::string("a//../b"), std::string("a/b/.."),
        std::string("a\\b"), withNul}) {
    // Printed through gtest because a plain stream would not make the NUL in one of the paths
    // visible.
    EXPECT_FALSE(engine::IsContainedRelativePath(bad)) << testing::PrintToString(bad);
  }
  for (const char* good :
       {"a", "a/b.png", "a//b", "a/", "./a", "..a/b", "a/..b", "a/b../c", "...", "a b/c"}) {
    EXPECT_TRUE(engine::IsContainedRelativePath(good)) << good;
  }
}

TEST_F(preferences, ResourcesByPathStayInsideContent) {
  std::filesystem::create_directories(content() / "resources" / "Config");
  // The file starts with a UTF-8 byte order mark. `LoadText` must drop it, and must find the
  // ".json" file from a path given without its extension.
  std::ofstream(content() / "resources" / "Config" / "General_Game_Config.json") << "\xEF\xBB\xBF{\"a\": 1}";
  EXPECT_EQ(engine().resources().LoadText("Config/General_Game_Config").value_or(""), "{\"a\": 1}");
  EXPECT_FALSE(engine().resources().LoadText("../project").has_value());
  EXPECT_FALSE(engine().resources().LoadText("/etc/passwd").has_value());
  EXPECT_FALSE(engine().resources().LoadText("Config/Missing").has_value());
}

}  // namespace
