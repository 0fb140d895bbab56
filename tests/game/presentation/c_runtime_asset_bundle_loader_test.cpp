/*
 * Checks how CRuntimeAssetBundleLoader gets from an app and a bundle name to an opened bundle and
 * its asset. The tests write a configuration and copy prepared bundles to where it points, then
 * run a load as a routine on the engine's scheduler and step frames for the asynchronous ones. An
 * Outcome shared with the routine records whether the waiting caller resumed, how often the
 * callback ran and what it received. The configuration has to be written before the first load,
 * because the loader keeps the entry it selected for an app.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/routines/routine.h"
#include "engine/routines/scheduler.h"
#include "engine/storage/asset_bundle.h"
#include "engine/storage/text_asset.h"
#include "game/foundation/config_manager.h"
#include "game/presentation/c_runtime_asset_bundle_loader.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using game::CRuntimeAssetBundleLoader;
using Apps = game::ENumCollection::QuorlixApps;

// Goes from the content folder over to the test data beside it; the bundles there are copied into
// each test's own content and not changed in place.
fs::path TestBundles() {
  return fs::path(PIMBLE_CONTENT_DIR) / ".." / "tests" / "game" / "presentation" / "data" / "bundles" /
         "case";
}

// Creates the folders first, since opening a stream does not. The temporary stream closes at the
// end of its statement, so the file is complete when the function returns.
void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

/// The two configurations, the app entries given as JSON array elements.
void WriteConfig(const fs::path& content, const std::string& entries) {
  // The first file only points to the second, by a path relative to resources and without the
  // .json ending.
  WriteFile(content / "resources/Config/General_Game_Config.json",
            R"({"PIMBLEAPP_RUNTIME_ASSET_CONFIG_PATH": "Config/Runtime_Assets"})");
  WriteFile(content / "resources/Config/Runtime_Assets.json", "[" + entries + "]");
}

// The arguments go into the JSON text as they are, so they must not contain quotes or backslashes.
std::string Entry(const std::string& app, const std::string& bundles) {
  return R"({"AppName": ")" + app + R"(", "BaseAssetPath": "x", "BaseBundlesPath": ")" + bundles +
         R"(", "BundlesData": []})";
}

/// Copies the test bundles case/<file> to <content>/<folder>/<as>.
void PlaceBundle(const fs::path& content, const std::string& file, const fs::path& as) {
  // Bundle names contain a slash, so a/b needs a folder a before the file b can be copied.
  fs::create_directories((content / as).parent_path());
  fs::copy_file(TestBundles() / file, content / as, fs::copy_options::overwrite_existing);
}

struct Outcome {
  bool resumed = false;
  int callbacks = 0;
  std::shared_ptr<engine::TextAsset> asset;
};

// A coroutine that goes on after the call has returned, so it takes its parameters by value;
// references to a caller's temporaries would dangle by then.
engine::Routine Caller(Apps app, std::string name, std::shared_ptr<Outcome> out) {
  // Named before the co_await: g++ 12 mishandles an owning lambda temporary there.
  CRuntimeAssetBundleLoader::AssetCallback received = [out](std::shared_ptr<void> asset) {
    ++out->callbacks;
    // The callback delivers an untyped pointer. The cast is valid because the load below asks for
    // typeid(engine::TextAsset).
    out->asset = std::static_pointer_cast<engine::TextAsset>(asset);
  };
  engine::Routine load = CRuntimeAssetBundleLoader::LoadSingleDataAsync(nullptr, app, std::move(name),
                                                                        typeid(engine::TextAsset), received);
  // Waits for the whole load, so resumed stays false if the load never hands control back.
  co_await std::move(load);
  out->resumed = true;
}

/// Runs one asynchronous single-asset load to its end.
std::shared_ptr<Outcome> Load(testing_support::TestEngine& t, const std::string& name,
                              Apps app = Apps::PimbleCar) {
  auto out = std::make_shared<Outcome>();
  t.engine().scheduler().Run(Caller(app, name, out));
  // Opening a bundle takes until a later frame; three are enough for the load to end and the
  // caller to resume.
  t.Frames(3);
  return out;
}

}  // namespace

TEST(presentation, BundleLoadOutcomesAndTheCallerAlwaysResumes) {
  struct Case {
    const char* label;
    bool withEntry;
    const char* file;  // test bundle placed as the requested bundle; null: none
    // The callback runs only for a bundle with exactly one asset. An empty bundle and one with two
    // assets are passed over without an error, unlike a missing file.
    int callbacks;
    const char* error;  // expected error text; null: no error
  };
  const Case cases[] = {
      {"no entry", false, "one", 0, nullptr},
      {"missing file", true, nullptr, 0, "Loaded assetbundle is null!"},
      {"no asset", true, "empty", 0, nullptr},
      {"two assets", true, "two", 0, nullptr},
      {"one asset", true, "one", 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    // Without a matching entry the bundle still lies in the same folder, so it is the app name
    // alone that keeps it from being loaded.
    WriteConfig(t.content(), c.withEntry ? Entry("PimbleCar", "bundles/pc") : Entry("Other", "bundles/pc"));
    // Placed under a lower-case path although the request below has capitals, because the loader
    // lower-cases the bundle name.
    if (c.file != nullptr) PlaceBundle(t.content(), c.file, "bundles/pc/olka_crane/body");
    engine::LogCapture log;
    auto out = Load(t, "OLKA_CRANE/Body");
    EXPECT_TRUE(out->resumed);
    EXPECT_EQ(out->callbacks, c.callbacks);
    if (c.callbacks == 1) {
      ASSERT_NE(out->asset, nullptr);
      EXPECT_EQ(out->asset->name(), "Part.png");
      // PNG data starts with one non-text byte followed by these three letters, so the asset holds
      // the raw bytes of the image.
      EXPECT_EQ(out->asset->bytes().substr(1, 3), "PNG");
    }
    if (c.error != nullptr) {
      EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error));
    } else {
      EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }
  }
}

TEST(presentation, BundleLoadOpensInALaterFrameAndTheAssetOutlivesTheBundle) {
  testing_support::TestEngine t;
  WriteConfig(t.content(), Entry("PimbleCar", "bundles/pc"));
  PlaceBundle(t.content(), "one", "bundles/pc/a/b");
  auto out = std::make_shared<Outcome>();
  t.engine().scheduler().Run(Caller(Apps::PimbleCar, "a/b", out));
  // Run has returned but no frame has passed: the load is still waiting for the bundle to open.
  EXPECT_FALSE(out->resumed);
  EXPECT_EQ(out->callbacks, 0);
  t.Frames(3);
  EXPECT_TRUE(out->resumed);
  ASSERT_EQ(out->callbacks, 1);
  // Read after the load has ended, so the asset must own its bytes and not depend on a bundle that
  // is still open.
  EXPECT_FALSE(out->asset->bytes().empty());
}

TEST(presentation, BundleLoadLowerCasesOnlyTheBundleName) {
  // A read-only folder with capitals, kept as it is.
  testing_support::TempFolder root;
  testing_support::TempFolder data;
  const fs::path content = root.path() / "Read_Only";
  fs::create_directories(content);
  // The engine is built by hand below because the folder name needs its capitals, so the project
  // file has to be written here.
  testing_support::WriteProject(content, R"({"scenes": ["A"], "sortingLayers": ["Default"]})");
  // The configuration lower-cases its base folder when read; the loader
  // uses it as it is and lower-cases the bundle name alone.
  WriteConfig(content, Entry("PimbleCar", "Bundles/PC"));
  PlaceBundle(content, "one", "bundles/pc/olka_crane/body");
  // This bundle and the next hold two assets and would give no callback. A count of 1 therefore
  // proves that the lower-case path was opened and not one of these spellings.
  PlaceBundle(content, "two", "bundles/pc/OLKA_CRANE/Body");
  PlaceBundle(content, "two", "Bundles/PC/olka_crane/body");
  engine::Engine engine({content, data.path(), 1});
  auto out = std::make_shared<Outcome>();
  engine.scheduler().Run(Caller(Apps::PimbleCar, "OLKA_CRANE/Body", out));
  engine.StepFrames(3, 1.0f / 60.0f);
  EXPECT_EQ(out->callbacks, 1);
}

TEST(presentation, BundleNamesThatLeaveTheBundleFolderAreRefused) {
  // Covers parent steps, an absolute path, a name of three parts, an empty name and backslashes.
  // All end like a missing bundle: an error in the log, no callback, and a caller that resumes.
  for (const char* name : {"../secret", "a/../../secret", "/etc/passwd", "a/b/c", "", "a\\..\\b"}) {
    SCOPED_TRACE(name);
    testing_support::TestEngine t;
    WriteConfig(t.content(), Entry("PimbleCar", "bundles/pc"));
    // Both ../secret and a/../../secret lead from bundles/pc to this file. It is a valid one-asset
    // bundle, so following such a name would show as a callback.
    PlaceBundle(t.content(), "one", "bundles/secret");
    PlaceBundle(t.content(), "one", "secret");
    engine::LogCapture log;
    auto out = Load(t, name);
    EXPECT_TRUE(out->resumed);
    EXPECT_EQ(out->callbacks, 0);
    EXPECT_TRUE(log.Contains("Loaded assetbundle is null!", engine::LogLevel::Error));
  }
}

TEST(presentation, BundleLoaderKeepsTheEntryOfItsAppAndDropsOneThatNoLongerMatches) {
  testing_support::TestEngine t;
  // Only bundles/last receives a bundle, so a load that took the first entry would find nothing.
  WriteConfig(t.content(), Entry("PimbleCar", "bundles/first") + "," + Entry("PimbleCar", "bundles/last"));
  PlaceBundle(t.content(), "one", "bundles/last/a/b");
  // The last matching entry wins.
  EXPECT_EQ(Load(t, "a/b")->callbacks, 1);

  // The same app again does not select again: a changed configuration is
  // not seen.
  WriteConfig(t.content(), Entry("PimbleCar", "bundles/other"));
  // Makes the manager read the changed file; without it the next load would succeed no matter what
  // the loader keeps.
  game::CConfigManager::Instance()->LoadConfig();
  EXPECT_EQ(Load(t, "a/b")->callbacks, 1);

  // Another app selects again; without an entry of its own it loads
  // nothing (never from the folder of the app asked for before)...
  engine::LogCapture log;
  // The bundle a/b still lies in the previous app's folder, so a leftover entry would show as a
  // callback here.
  auto none = Load(t, "a/b", Apps::None);
  EXPECT_TRUE(none->resumed);
  EXPECT_EQ(none->callbacks, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

  // ...and the first app then selects its current entry.
  PlaceBundle(t.content(), "one", "bundles/other/a/b");
  // With the old bundle gone, the next load can succeed only through the entry for bundles/other.
  fs::remove(t.content() / "bundles/last/a/b");
  EXPECT_EQ(Load(t, "a/b")->callbacks, 1);
}

TEST(presentation, BundleLoadsOpenedAtOnceAndWholeBundles) {
  testing_support::TestEngine t;
  WriteConfig(t.content(), Entry("PimbleCar", "bundles/pc"));
  PlaceBundle(t.content(), "one", "bundles/pc/a/one");
  PlaceBundle(t.content(), "two", "bundles/pc/a/two");

  int singles = 0;
  std::shared_ptr<engine::AssetBundle> whole;
  std::shared_ptr<engine::AssetBundle> wholeAsync;
  bool missingCalled = false;
  t.engine().scheduler().Run(
      CRuntimeAssetBundleLoader::LoadSingleData(nullptr, Apps::PimbleCar, "A/One", typeid(engine::TextAsset),
                                                [&singles](std::shared_ptr<void>) { ++singles; }));
  // Opened at once: the asset has arrived before any frame.
  EXPECT_EQ(singles, 1);
  t.engine().scheduler().Run(CRuntimeAssetBundleLoader::LoadBundleData(
      nullptr, Apps::PimbleCar, "a/two", typeid(engine::TextAsset),
      [&whole](std::shared_ptr<engine::AssetBundle> b) { whole = std::move(b); }));
  ASSERT_NE(whole, nullptr);
  // Whole-bundle loads hand over a bundle with two assets, which a single-asset load passes over.
  EXPECT_EQ(whole->GetAllAssetNames().size(), 2u);
  // The receiver of a whole bundle gets it open and unloads it; here that happens before the same
  // file is loaded again.
  whole->Unload();

  t.engine().scheduler().Run(CRuntimeAssetBundleLoader::LoadBundleDataAsync(
      nullptr, Apps::PimbleCar, "a/two", typeid(engine::TextAsset),
      [&wholeAsync](std::shared_ptr<engine::AssetBundle> b) { wholeAsync = std::move(b); }));
  // The asynchronous variant delivers nothing until frames have passed, unlike the load above.
  EXPECT_EQ(wholeAsync, nullptr);
  t.Frames(3);
  ASSERT_NE(wholeAsync, nullptr);
  EXPECT_TRUE(wholeAsync->loaded());
  wholeAsync->Unload();

  engine::LogCapture log;
  t.engine().scheduler().Run(CRuntimeAssetBundleLoader::LoadBundleData(
      nullptr, Apps::PimbleCar, "a/missing", typeid(engine::TextAsset),
      [&missingCalled](std::shared_ptr<engine::AssetBundle>) { missingCalled = true; }));
  // For a missing bundle the callback is left out altogether rather than called with null, so a
  // receiver that waits for it hears nothing.
  EXPECT_FALSE(missingCalled);
  EXPECT_TRUE(log.Contains("Loaded assetbundle is null!", engine::LogLevel::Error));
}

TEST(presentation, ShippedBundlesLoadThroughTheShippedConfiguration) {
  testing_support::TempFolder data;
  // Reads the shipped content folder itself, so the real configuration and the real bundle are
  // tested together, with a temporary folder for the data.
  engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
  auto out = std::make_shared<Outcome>();
  engine.scheduler().Run(Caller(Apps::PimbleCar, "OLKA_CRANE/Body", out));
  engine.StepFrames(3, 1.0f / 60.0f);
  EXPECT_TRUE(out->resumed);
  ASSERT_EQ(out->callbacks, 1);
  // The prepared test bundles hold Part.png, so this name shows that the asset came from the
  // shipped bundle.
  EXPECT_EQ(out->asset->name(), "Body.png");
}
