/*
 * Builds zip files on disk and opens them as asset bundles, covering names, symlinks,
 * lower-casing, asset loading and damaged files. Names go through ResolveBundlePath before a file
 * is opened. Opening from the content folder is asynchronous, so Open starts a routine that polls
 * the request and runs frames until it can report an Outcome; LoadFromFile gives its result at
 * once. Failures come back as null with an error in the log, so most checks pair the two.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <locale>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/routines/routine.h"
#include "engine/storage/asset_bundle.h"
#include "engine/storage/asset_bundle_name.h"
#include "engine/storage/text_asset.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::AsciiLower;
using engine::ResolveBundlePath;
using Entries = std::map<std::string, std::string>;

// Writes a zip file with the given entries (a name ending in '/' is a
// folder), compressed or stored as they are.
void WriteZip(const std::filesystem::path& file, const Entries& entries, bool stored = false) {
  std::filesystem::create_directories(file.parent_path());
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, bytes] : entries) {
    if (name.back() == '/') {
      zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
      continue;
    }
    // libzip does not copy this buffer and reads it only in zip_close, so the bytes must live
    // until then. They do, since the loop refers to strings inside the caller's map.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0);
    // Stored entries keep their bytes as they are, so a test can find and change them in the
    // finished file.
    if (stored) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  // The archive is written here; until the close succeeds there is no complete file to open.
  ASSERT_EQ(zip_close(archive), 0);
}

// An empty component, needed only as something to start a routine on.
class Host : public engine::Component {};

// The flag tells a routine that resumed with no bundle from one that never resumed, which a null
// bundle alone could not.
struct Outcome {
  bool resumed = false;
  std::shared_ptr<engine::AssetBundle> bundle;
};

// What a game routine does: poll the request once per frame.
engine::Routine AwaitBundle(std::shared_ptr<engine::AssetBundleCreateRequest> request, Outcome* out) {
  // A named wait: g++ 12 destroys a temporary's non-trivial lambda capture
  // twice when it is built inside the co_await expression.
  engine::WaitUntil done{[request] { return request->isDone(); }};
  co_await std::move(done);
  out->resumed = true;
  out->bundle = request->assetBundle();
}

class storage : public testing_support::EngineTest {  // NOLINT(readability-identifier-naming)
 protected:
  std::filesystem::path BundleFile(const std::string& name) { return content() / "bundles" / name; }

  Outcome Open(const std::string& name) {
    Outcome out;
    auto request = engine::AssetBundle::LoadFromContentAsync("bundles", name);
    // The routine writes through a pointer to the local result, so the frames are run here, before
    // it goes out of scope.
    engine::GameObject::Create("host")->AddComponent<Host>()->StartRoutine(AwaitBundle(request, &out));
    Frames(3);
    return out;
  }
};

TEST_F(storage, BundleNamesThatLeaveTheFolderAreRefused) {
  testing_support::TempFolder root;
  // The length is given because a plain literal would end at the zero byte and leave "parts",
  // which is a good name.
  const std::string withNul("parts\0/x", 8);
  // The rows go beyond climbing out with "..": three parts, an empty part, a dot inside a name, a
  // backslash, a colon, a tab and a letter outside ASCII are refused as well.
  for (const std::string& name :
       {std::string(""), std::string("/etc/passwd"), std::string("/abs"), std::string(".."),
        std::string("../up"), std::string("a/.."), std::string("a/../b"), std::string("a\\b"),
        std::string("..\\up"), std::string("a/b/c"), std::string("a//b"), std::string("a/"), std::string("/"),
        std::string(".hidden"), std::string("a.b"), std::string("C:part"), withNul,
        std::string("n\xC3\xBCvik"), std::string("a\tb")}) {
    SCOPED_TRACE(testing::PrintToString(name));
    engine::LogCapture log;
    EXPECT_FALSE(ResolveBundlePath(root.path(), "bundles", name));
    EXPECT_TRUE(log.Contains("Refused bundle name", engine::LogLevel::Error));
  }
}

// Shows what is accepted: letters, digits, underscore, hyphen and space, in one part or two. None
// of these files exist, so resolving does not depend on the file being there.
TEST_F(storage, BundleNamesOfOneOrTwoPlainNamesResolveInsideTheBaseFolder) {
  testing_support::TempFolder root;
  for (const std::string name : {"nuvik_jeep", "nuvik_jeep/wheel", "Part 2/left-side", "0/1"}) {
    SCOPED_TRACE(name);
    engine::LogCapture log;
    EXPECT_EQ(ResolveBundlePath(root.path(), "bundles/decor", name), root.path() / "bundles/decor" / name);
    EXPECT_EQ(log.records().size(), 0u);
  }
}

// The base folder is held to the same limit as the name: neither a climb out nor an absolute path
// is taken.
TEST_F(storage, BaseFolderOutsideTheReadOnlyFolderIsRefused) {
  testing_support::TempFolder root;
  engine::LogCapture log;
  EXPECT_FALSE(ResolveBundlePath(root.path(), "../elsewhere", "part"));
  EXPECT_FALSE(ResolveBundlePath(root.path(), "/tmp", "part"));
  EXPECT_TRUE(log.Contains("Refused bundle folder", engine::LogLevel::Error));
}

TEST_F(storage, BundleNameThroughASymlinkOutOfTheFolderIsRefused) {
  // The folders' resolved forms are kept once found; the bundle's own path
  // is resolved at every request, so a link made after the folder was
  // resolved is refused all the same.
  for (const bool resolvedBefore : {false, true}) {
    SCOPED_TRACE(resolvedBefore ? "folder resolved before the link" : "link there from the start");
    testing_support::TempFolder root;
    testing_support::TempFolder outside;
    std::filesystem::create_directories(root.path() / "bundles");
    if (resolvedBefore) {
      const auto inside = ResolveBundlePath(root.path(), "bundles", "escape/part");
      ASSERT_TRUE(inside);
      EXPECT_EQ(*inside, root.path() / "bundles" / "escape" / "part");
    }
    // "escape/part" is a well-formed name, so only following the link can show that it ends up
    // outside.
    std::filesystem::create_directory_symlink(outside.path(), root.path() / "bundles" / "escape");
    engine::LogCapture log;
    EXPECT_FALSE(ResolveBundlePath(root.path(), "bundles", "escape/part"));
    EXPECT_TRUE(log.Contains("outside its folder", engine::LogLevel::Error));
  }
}

TEST_F(storage, OnlyTheBundleNameIsLowerCasedAsciiWhateverTheLocale) {
  // A Turkish locale lower-cases 'I' to a dotless i in locale-aware code;
  // bundle names must not change with the device's language.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  const bool turkish = std::setlocale(LC_ALL, "tr_TR.UTF-8") != nullptr;
  std::locale previousGlobal;
  try {
    // If this throws, the global locale is unchanged and previousGlobal still equals it, so the
    // restore at the end does no harm.
    previousGlobal = std::locale::global(std::locale("tr_TR.UTF-8"));
  } catch (const std::runtime_error&) {
    // The locale is not installed here; the cases below still hold.
  }
  struct Case {
    std::string in, out;
  };
  // Only A to Z change. In the row with multi-byte UTF-8 letters, those bytes come through as they
  // were and just the Z becomes z.
  for (const Case& c :
       {Case{"NUVIK", "nuvik"}, Case{"Nuvik_Jeep/Part 2", "nuvik_jeep/part 2"}, Case{"ISIK-IZ", "isik-iz"},
        Case{"\xC4\xB0Z \xC3\x87", "\xC4\xB0z \xC3\x87"}, Case{"", ""}}) {
    EXPECT_EQ(AsciiLower(c.in), c.out) << c.in << (turkish ? " (Turkish locale)" : "");
  }
  testing_support::TempFolder root;
  // The capitals in "Bundles/Decor" survive, because the caller lower-cases the bundle name alone.
  EXPECT_EQ(ResolveBundlePath(root.path(), "Bundles/Decor", AsciiLower("NUVIK_JEEP/Body")),
            root.path() / "Bundles" / "Decor" / "nuvik_jeep" / "body");
  // Setting a named global C++ locale also sets the C locale, so the C locale is put back last.
  // The checks above use EXPECT so that a failure still reaches these lines and later tests are
  // not affected.
  std::locale::global(previousGlobal);
  std::setlocale(LC_ALL, previous.c_str());
}

TEST_F(storage, BundleWithTwoAssetsListsAndLoadsThemAndUnloadKeepsThem) {
  // Ten bytes ending in two zeros, with a line-end pair inside: any handling as text would shorten
  // or change them.
  const std::string picture("\x89PNG\r\n\x1a\n\0\0", 10);
  WriteZip(BundleFile("nuvik_jeep/parts"),
           {{"wheel.png", picture}, {"body.json", R"({"a": 1})"}, {"sub/", ""}});

  auto request = engine::AssetBundle::LoadFromContentAsync("bundles", "nuvik_jeep/parts");
  EXPECT_FALSE(request->isDone());  // opening finishes in a later frame
  Outcome out;
  engine::GameObject::Create("host")->AddComponent<Host>()->StartRoutine(AwaitBundle(request, &out));
  Frames(3);
  ASSERT_TRUE(out.resumed);
  ASSERT_TRUE(out.bundle);
  auto& bundle = *out.bundle;
  EXPECT_EQ(bundle.name(), "parts");
  // The folder entry "sub/" is not an asset and is left out of the list.
  EXPECT_EQ(bundle.GetAllAssetNames(), (std::vector<std::string>{"body.json", "wheel.png"}));

  auto wheel = bundle.LoadAsset<engine::TextAsset>("wheel.png");
  ASSERT_TRUE(wheel);
  EXPECT_EQ(wheel->bytes(), picture);
  EXPECT_EQ(wheel->name(), "wheel.png");
  auto body = bundle.LoadAsset<engine::TextAsset>("body");  // by name without extension
  ASSERT_TRUE(body);
  EXPECT_EQ(body->text(), R"({"a": 1})");

  {
    engine::LogCapture log;
    EXPECT_FALSE(bundle.LoadAsset<engine::TextAsset>("sub"));
    EXPECT_FALSE(bundle.LoadAsset<int>("body.json"));  // no loader for the type
    // One error for each failed load: the folder, and the type without a loader.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  }

  bundle.Unload();
  EXPECT_FALSE(bundle.loaded());
  // The asset owns its bytes, so unloading the bundle closes the way to new loads but leaves those
  // already handed out.
  EXPECT_EQ(wheel->bytes(), picture);
  engine::LogCapture log;
  EXPECT_FALSE(bundle.LoadAsset<engine::TextAsset>("wheel.png"));
  EXPECT_TRUE(log.Contains("unloaded", engine::LogLevel::Error));
}

// Both a missing file and a refused name must still give a request that becomes done; otherwise a
// routine polling it would wait forever. Exactly one error is logged for each.
TEST_F(storage, MissingOrRefusedBundleGivesNoneAndThePollingRoutineResumes) {
  for (const std::string name : {"nuvik_jeep/absent", "../outside"}) {
    SCOPED_TRACE(name);
    engine::LogCapture log;
    const Outcome out = Open(name);
    EXPECT_TRUE(out.resumed);
    EXPECT_FALSE(out.bundle);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  }
}

TEST_F(storage, BundleWithNoAssetsOpensEmpty) {
  // libzip writes no file for an empty archive: the end record alone is one.
  std::filesystem::create_directories(BundleFile(""));
  // The four signature bytes and 18 zeros make 22 bytes, the shortest end record a zip can have,
  // with its entry counts at zero.
  std::ofstream(BundleFile("empty"), std::ios::binary)
      << std::string("PK\x05\x06", 4) << std::string(18, '\0');
  const Outcome out = Open("empty");
  ASSERT_TRUE(out.bundle);
  EXPECT_TRUE(out.bundle->GetAllAssetNames().empty());
  engine::LogCapture log;
  EXPECT_FALSE(out.bundle->LoadAsset<engine::TextAsset>("anything"));
  EXPECT_TRUE(log.Contains("has no asset", engine::LogLevel::Error));
}

TEST_F(storage, CorruptBundleFilesGiveNone) {
  std::filesystem::create_directories(BundleFile(""));
  const std::string zip = [&] {
    WriteZip(BundleFile("whole"), {{"a.txt", std::string(1000, 'a')}});
    std::ifstream in(BundleFile("whole"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  struct Case {
    const char* what;
    std::string bytes;
  };
  // A zip keeps its directory at the end, so the front half alone has data but no list of entries.
  for (const Case& c : {Case{"not a zip", "hello, world"}, Case{"empty file", ""},
                        Case{"cut in half", zip.substr(0, zip.size() / 2)}}) {
    SCOPED_TRACE(c.what);
    std::ofstream(BundleFile("bad"), std::ios::binary | std::ios::trunc) << c.bytes;
    engine::LogCapture log;
    EXPECT_FALSE(engine::AssetBundle::LoadFromFile(BundleFile("bad")));
    EXPECT_TRUE(log.Contains("not a readable zip", engine::LogLevel::Error));
  }
}

TEST_F(storage, CorruptOrOversizedEntryGivesNoAsset) {
  const std::string small(1000, 'a');
  // One byte over the limit. The bundle itself still opens and "small.txt" still loads, so the
  // limit applies to the entry asked for.
  WriteZip(BundleFile("big"),
           {{"huge.bin", std::string(engine::AssetBundle::kMaxEntryBytes + 1, '\0')}, {"small.txt", small}});
  auto big = engine::AssetBundle::LoadFromFile(BundleFile("big"));
  ASSERT_TRUE(big);
  engine::LogCapture log;
  EXPECT_FALSE(big->LoadAsset<engine::TextAsset>("huge.bin"));
  EXPECT_TRUE(log.Contains("larger than", engine::LogLevel::Error));
  EXPECT_TRUE(big->LoadAsset<engine::TextAsset>("small.txt"));

  // Flip a byte inside the stored data: the checksum no longer matches.
  WriteZip(BundleFile("flipped"), {{"a.txt", small}}, /*stored=*/true);
  std::fstream file(BundleFile("flipped"), std::ios::in | std::ios::out | std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), {});
  // Aims at the middle of the content, away from the zip's headers, so the bundle opens normally
  // and only reading the entry fails.
  const std::size_t at = bytes.find(small) + small.size() / 2;
  bytes[at] = static_cast<char>(bytes[at] ^ 0x55);
  // The read above left the position at the end; going back to 0 makes the write replace the
  // file's bytes instead of adding to them.
  file.seekp(0);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the changed bytes to disk before the bundle is opened.
  file.close();
  auto flipped = engine::AssetBundle::LoadFromFile(BundleFile("flipped"));
  ASSERT_TRUE(flipped);
  EXPECT_FALSE(flipped->LoadAsset<engine::TextAsset>("a.txt"));
  EXPECT_TRUE(log.Contains("corrupt", engine::LogLevel::Error));
}

}  // namespace
