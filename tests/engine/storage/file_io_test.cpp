/*
 * Checks that the engine reads files back byte for byte and creates a file without touching what
 * is already at the path. The tests share a fixture whose Write helper puts known bytes into a
 * temporary folder, and the engine calls then work on those real paths. Failure cases look at the
 * returned value and, for creation, at the captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/file_io.h"
#include "tests/support/engine_fixture.h"

namespace {

class file_io : public testing::Test {  // NOLINT(readability-identifier-naming)
 protected:
  // The temporary stream is destroyed at the end of its statement, so the bytes are flushed before
  // the path is returned. Binary mode stops newline translation, and an existing file of that name
  // is overwritten.
  std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
    const auto file = folder_.path() / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  testing_support::TempFolder folder_;
};

TEST_F(file_io, ReadsEveryByteOfFilesOfAnySize) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The explicit length 6 keeps the embedded zeros; built from the literal alone, the string would
  // stop after "a".
  const Case cases[] = {
      {"empty", ""},
      {"one byte", "x"},
      {"zero bytes inside", std::string("a\0b\0\0c", 6)},
      {"larger than one read step", std::string(300000, 'q') + "end"},
  };
  for (const Case& c : cases) {
    const auto text = engine::ReadWholeFile(Write("file", c.bytes));
    ASSERT_TRUE(text.has_value()) << c.what;
    EXPECT_EQ(*text, c.bytes) << c.what;
  }
}

TEST_F(file_io, AMissingFileOrAFolderReadsAsNothing) {
  EXPECT_FALSE(engine::ReadWholeFile(folder_.path() / "absent").has_value());
  EXPECT_FALSE(engine::ReadWholeFile(folder_.path()).has_value());
}

TEST_F(file_io, ASystemFileWhoseSizeIsUnknownIsReadWhole) {
  // Files under /proc report a size of 0 and are read to their end.
  const auto text = engine::ReadWholeFile("/proc/self/status");
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("Name:"), std::string::npos);
  EXPECT_EQ(text->back(), '\n');
}

TEST_F(file_io, AMissingFileIsCreatedEmptyAndAnExistingOneIsLeftAlone) {
  const auto made = folder_.path() / "made";
  EXPECT_TRUE(engine::CreateFileIfMissing(made));
  EXPECT_EQ(engine::ReadWholeFile(made), "");

  const auto kept = Write("kept", "contents");
  EXPECT_TRUE(engine::CreateFileIfMissing(kept));
  EXPECT_EQ(engine::ReadWholeFile(kept), "contents");

  EXPECT_TRUE(engine::CreateFileIfMissing(folder_.path()));  // a folder is something there
  EXPECT_TRUE(std::filesystem::is_directory(folder_.path()));

  // Capturing starts after the successful calls, so the single record belongs to the failing one.
  const engine::LogCapture capture;
  EXPECT_FALSE(engine::CreateFileIfMissing(folder_.path() / "no-such-folder" / "file"));
  EXPECT_EQ(capture.records().size(), 1u);
}

}  // namespace
