#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/data_folders.h"
#include "engine/storage/file_io.h"
#include "engine/storage/kept_aside.h"
#include "game/decoration/snap_shot_file.h"
#include "tests/game/decoration/snap_shot_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using snap_shot_test::Picture;
using snap_shot_test::Summary;

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::string TextOf(const std::filesystem::path& file) {
  return engine::ReadWholeFile(file).value_or("(none)");
}

constexpr const char* kOneJeep =
    R"([{"NameCar":"JEEP","NameCharactor":"OLKA","ID":1,"ListPartCar":[{"PositionPartCar":{"x":0,"y":0},)"
    R"("ScalePartCar":{"x":0,"y":0},"SortingLayerName":"","SortingLayer":"5","PathMainBinary":"OLKA_JEEP/part"}]}])";

}  // namespace

TEST(decoration, SnapshotPathIsCreatedUnderTheWritableFolder) {
  testing_support::TestEngine t;
  const std::filesystem::path file = game::SnapShotFile::GetPath();
  EXPECT_EQ(file, t.engine().folders().writable() / "Decor2" / "SaveSnapShot2.json");
  ASSERT_TRUE(std::filesystem::is_regular_file(file));
  EXPECT_EQ(std::filesystem::file_size(file), 0u);
  EXPECT_EQ(game::SnapShotFile(file).Load().state, game::SnapShotFileState::Empty);

  WriteText(file, kOneJeep);
  EXPECT_EQ(game::SnapShotFile::GetPath(), file);  // an existing file is left as it is
  EXPECT_EQ(TextOf(file), kOneJeep);
}

TEST(decoration, SnapshotFirstPhotoWritesOneRecord) {
  testing_support::TempFolder folder;
  const game::SnapShotFile file(game::SnapShotFile::GetPath(folder.path()));
  ASSERT_TRUE(file.AddPicture(Picture("JEEP", "OLKA", 5)));
  EXPECT_EQ(TextOf(file.path()), kOneJeep);
  EXPECT_FALSE(std::filesystem::exists(file.path().string() + ".tmp"));
}

// A file that does not parse, is not an array or is too large gives no
// records, and the next photo keeps it aside before writing a fresh file.
TEST(decoration, SnapshotDamagedFileIsKeptAsideAtTheNextSave) {
  const std::string tooLarge = "[" + std::string(game::SnapShotFile::kMaxFileBytes, ' ') + "]";
  for (const std::string& damaged :
       {std::string("[{\"NameCar\":\"JEEP\""), std::string(R"({"NameCar":"JEEP"})"),
        std::string("\x00\x01", 2), tooLarge}) {
    SCOPED_TRACE(damaged.substr(0, 20));
    testing_support::TempFolder folder;
    const game::SnapShotFile file(game::SnapShotFile::GetPath(folder.path()));
    WriteText(file.path(), damaged);
    const game::SnapShotRead read = file.Load();
    EXPECT_EQ(read.state, game::SnapShotFileState::Damaged);
    EXPECT_TRUE(read.snapShots.p_ListCarDecor.empty());

    ASSERT_TRUE(file.AddPicture(Picture("JEEP", "OLKA", 5)));
    EXPECT_EQ(TextOf(file.path()), kOneJeep);
    EXPECT_EQ(TextOf(file.path().string() + ".bad"), damaged);
  }
}

// Each damaged file met at a save keeps a copy of its own: a second one
// never replaces the first copy and the photos it held.
TEST(decoration, SnapshotSecondDamagedFileLeavesBothDamagedCopies) {
  testing_support::TempFolder folder;
  const game::SnapShotFile file(game::SnapShotFile::GetPath(folder.path()));
  const std::string first = std::string(kOneJeep).substr(0, 60);
  const std::string second = "{\"not\": \"a list\"}";
  for (const std::string& damaged : {first, second}) {
    WriteText(file.path(), damaged);
    ASSERT_TRUE(file.AddPicture(Picture("JEEP", "OLKA", 5)));
  }
  EXPECT_EQ(TextOf(engine::KeptAsideName(file.path(), 0)), first);
  EXPECT_EQ(TextOf(engine::KeptAsideName(file.path(), 1)), second);
  EXPECT_EQ(TextOf(file.path()), kOneJeep);
}

TEST(decoration, SnapshotUnreadableFileIsNeverSavedOver) {
  testing_support::TempFolder folder;
  const std::filesystem::path path = folder.path() / "Decor2" / "SaveSnapShot2.json";
  std::filesystem::create_directories(path / "inside");  // a folder where the file should be
  const game::SnapShotFile file(game::SnapShotFile::GetPath(folder.path()));
  engine::LogCapture log;
  EXPECT_EQ(file.Load().state, game::SnapShotFileState::Unreadable);
  EXPECT_FALSE(file.AddPicture(Picture("JEEP", "OLKA", 5)));
  EXPECT_TRUE(std::filesystem::is_directory(path / "inside"));
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".bad"));
  EXPECT_TRUE(log.Contains("not saved", engine::LogLevel::Error));
}

TEST(decoration, SnapshotFailedWriteLeavesTheOldFileWhole) {
  for (const bool damagedBefore : {false, true}) {
    SCOPED_TRACE(damagedBefore ? "damaged file" : "valid file");
    testing_support::TempFolder folder;
    const game::SnapShotFile file(game::SnapShotFile::GetPath(folder.path()));
    const std::string before = damagedBefore ? "{broken" : kOneJeep;
    WriteText(file.path(), before);
    // The temporary file cannot be made: the write fails before the rename.
    std::filesystem::create_directories(file.path().string() + ".tmp/blocked");
    engine::LogCapture log;
    EXPECT_FALSE(file.AddPicture(Picture("JEEP", "MIREL", 6)));
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0u);
    // What the file held is still there: in place, or kept aside when damaged.
    EXPECT_EQ(TextOf(damagedBefore ? std::filesystem::path(file.path().string() + ".bad") : file.path()),
              before);

    std::filesystem::remove_all(file.path().string() + ".tmp");
    ASSERT_TRUE(file.AddPicture(Picture("JEEP", "MIREL", 6)));
    const std::vector<std::string> expected =
        damagedBefore ? std::vector<std::string>{"JEEP MIREL 1 #6"}
                      : std::vector<std::string>{"JEEP OLKA 2 #5", "JEEP MIREL 1 #6"};
    EXPECT_EQ(Summary(file.Load().snapShots), expected);
  }
}

// A photo saved in the background is parsed on the writer thread, and the
// next read takes those records while the file still holds that text; any
// other text on disk (even of the same length) is read afresh.
TEST(decoration, SnapshotReadAfterABackgroundSaveFollowsTheFileOnDisk) {
  game::ListDecorSnapShot saved;
  saved.p_ListCarDecor = {Picture("JEEP", "OLKA", 5), Picture("CRANE", "TANSU", 7)};
  saved.p_ListCarDecor[1].p_ListCarPartDecor[0].Position = game::PositionDecor(0.1f, -190.57f);

  struct Case {
    const char* name;
    std::optional<std::string> replacement;  // what the file is changed to after the save
    game::SnapShotFileState state;
    std::vector<std::string> summary;
  };
  const std::string savedText = saved.SaveJsonText();
  std::string sameLength = savedText;
  sameLength.replace(sameLength.find("\"7\""), 3, "\"8\"");
  const std::vector<Case> cases = {
      {"unchanged", std::nullopt, game::SnapShotFileState::Valid, {"JEEP OLKA 1 #5", "CRANE TANSU 1 #7"}},
      {"same length", sameLength, game::SnapShotFileState::Valid, {"JEEP OLKA 1 #5", "CRANE TANSU 1 #8"}},
      {"other records", kOneJeep, game::SnapShotFileState::Valid, {"JEEP OLKA 1 #5"}},
      {"emptied", "", game::SnapShotFileState::Empty, {}},
      {"damaged", "[{", game::SnapShotFileState::Damaged, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempFolder folder;
    const game::SnapShotFile file(game::SnapShotFile::GetPath(folder.path()));
    {
      engine::BackgroundWriter writer;
      const auto receipt = file.SaveInBackground(writer, saved, game::SnapShotFileState::Empty);
      writer.Flush();
      ASSERT_TRUE(receipt != nullptr && receipt->durable());
    }
    ASSERT_EQ(TextOf(file.path()), savedText);
    if (c.replacement) WriteText(file.path(), *c.replacement);

    const game::SnapShotRead read = file.Load();
    EXPECT_EQ(read.state, c.state);
    EXPECT_EQ(Summary(read.snapShots), c.summary);
    // Whole records, floats included, as a parse of the same text elsewhere gives them.
    const std::filesystem::path copy = folder.path() / "copy.json";
    std::filesystem::copy_file(file.path(), copy);
    EXPECT_EQ(read.snapShots.SaveJsonText(), game::SnapShotFile(copy).Load().snapShots.SaveJsonText());
  }
}
