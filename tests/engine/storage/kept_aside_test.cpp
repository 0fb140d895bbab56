/*
 * Checks how a damaged file is moved aside under a numbered name, and what happens when all names
 * are taken or the move fails. The first test fills the slots with copies of increasing age
 * stamps, adds one more, and then reads every slot back to see which copy gave way.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/file_io.h"
#include "engine/storage/kept_aside.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(kept_aside, DamagedCopiesKeepNamesOfTheirOwnAndOnlyTheOldestGoesBeyondTheCap) {
  testing_support::TempFolder folder;
  const fs::path file = folder.path() / "state.json";
  const auto start = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (std::size_t i = 0; i < engine::kKeptAsideCopies; ++i) {
    std::ofstream(file) << "damaged " << i;
    // Stamps one minute apart make copy 0 clearly the oldest; files written this quickly could
    // otherwise share a time and leave the choice open.
    fs::last_write_time(file, start + std::chrono::minutes(i));
    // The call moves the file away, so the next pass writes a fresh one at the same path.
    EXPECT_EQ(engine::KeepDamagedFileAside(file).value_or(""), engine::KeptAsideName(file, i));
  }
  EXPECT_EQ(engine::KeptAsideName(file, 0).filename(), "state.json.bad");
  EXPECT_EQ(engine::KeptAsideName(file, 2).filename(), "state.json.bad.2");
  // The cap is reached: the oldest copy (that of .bad) makes room, with a warning.
  std::ofstream(file) << "damaged last";
  engine::LogCapture log;
  EXPECT_EQ(engine::KeepDamagedFileAside(file).value_or(""), engine::KeptAsideName(file, 0));
  EXPECT_TRUE(log.Contains("dropping the oldest", engine::LogLevel::Warning));
  EXPECT_EQ(engine::ReadWholeFile(engine::KeptAsideName(file, 0)).value_or(""), "damaged last");
  // Starts at 1 because slot 0 now holds "damaged last".
  for (std::size_t i = 1; i < engine::kKeptAsideCopies; ++i)
    EXPECT_EQ(engine::ReadWholeFile(engine::KeptAsideName(file, i)).value_or(""),
              "damaged " + std::to_string(i));
  EXPECT_FALSE(fs::exists(file));
}

TEST(kept_aside, AFileThatCannotBeMovedIsReportedAndLeftInPlace) {
  testing_support::TempFolder folder;
  const fs::path file = folder.path() / "absent.json";
  engine::LogCapture log;
  EXPECT_FALSE(engine::KeepDamagedFileAside(file).has_value());
  EXPECT_GT(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
