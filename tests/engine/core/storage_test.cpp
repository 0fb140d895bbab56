#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/file_io.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "tests/support/engine_fixture.h"

namespace {

class preferences : public testing_support::EngineTest {};  // NOLINT(readability-identifier-naming)

TEST_F(preferences, PreferencesSurviveARestart) {
  engine().preferences().SetInt("STB_Police_Olka", 1);
  engine().preferences().SetString("JEEPAlbum", "MIREL");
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
  engine::LogCapture capture;
  Restart();
  EXPECT_FALSE(engine().preferences().HasKey("anything"));
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".bad"));
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

TEST_F(preferences, AtomicWriteFailureKeepsOldContents) {
  const auto file = data() / "snap.json";
  ASSERT_TRUE(engine::WriteFileAtomically(file, "old"));
  std::filesystem::create_directory(file.string() + ".tmp");  // the temporary cannot be opened
  engine::LogCapture capture;
  EXPECT_FALSE(engine::WriteFileAtomically(file, "new"));
  EXPECT_EQ(engine::ReadWholeFile(file).value_or(""), "old");
}

TEST_F(preferences, PlainFileNames) {
  for (const char* bad : {"", ".", "..", "a/b", "..\\x", "/etc/passwd"}) {
    EXPECT_FALSE(engine::IsPlainFileName(bad)) << bad;
  }
  EXPECT_FALSE(engine::IsPlainFileName(std::string_view("a\0b", 3)));
  EXPECT_TRUE(engine::IsPlainFileName("SaveSnapShot2.json"));
}

TEST_F(preferences, ResourcesByPathStayInsideContent) {
  std::filesystem::create_directories(content() / "resources" / "Config");
  std::ofstream(content() / "resources" / "Config" / "General_Game_Config.json") << "\xEF\xBB\xBF{\"a\": 1}";
  EXPECT_EQ(engine().resources().LoadText("Config/General_Game_Config").value_or(""), "{\"a\": 1}");
  EXPECT_FALSE(engine().resources().LoadText("../project").has_value());
  EXPECT_FALSE(engine().resources().LoadText("/etc/passwd").has_value());
  EXPECT_FALSE(engine().resources().LoadText("Config/Missing").has_value());
}

}  // namespace
