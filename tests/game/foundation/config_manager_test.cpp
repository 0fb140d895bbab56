/*
 * Checks how the game configuration is loaded, looked up, kept and written back. A general text
 * names the resource path of a runtime text, and CConfigManager follows that link, so the second
 * can be read only once the first is held. Several tests leave the manager out and build
 * CPimbleAppRuntimeAssetConfig straight from JSON to check its entries, bundle groups and paths.
 * The last one runs the manager on the shipped content.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/data_folders.h"
#include "game/foundation/config_manager.h"
#include "tests/game/foundation/foundation_fixture.h"

namespace {

using game::CConfigManager;
using game::CPimbleAppRuntimeAssetConfig;
using game::ENumCollection::BUNLDE_SET_TYPE;
using game::ENumCollection::GAME_ASSET_TYPE;

// The runtime path has no extension, yet it leads to Config/Runtime.json. The number under
// FONT_ASSET_PATH and the lower-case key beside it test value conversion and exact key matching.
constexpr const char* kGeneral = R"({"PIMBLEAPP_RUNTIME_ASSET_CONFIG_PATH": "Config/Runtime",
                                     "SCREEN_TRANSITION_PREFAB_RESOURCE_PATH": "UI/Overlay",
                                     "FONT_ASSET_PATH": 7, "font_asset_path": "ignored"})";

// Parses with exceptions on, so a mistake in a test's own JSON throws instead of passing as an
// empty configuration.
CPimbleAppRuntimeAssetConfig Parse(const char* text) {
  return CPimbleAppRuntimeAssetConfig(nlohmann::json::parse(text));
}

}  // namespace

TEST(foundation, ConfigLoadsTheGeneralAndTheRuntimeConfiguration) {
  FoundationEngine env;
  env.WriteResource("Config/General_Game_Config.json", kGeneral);
  env.WriteResource("Config/Runtime.json",
                    R"([{"AppName": "PimbleCar", "BaseBundlesPath": "Bundles/PimbleCar"}])");
  CConfigManager* config = CConfigManager::Instance();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->gameObject()->name(), "ConfigManager");
  EXPECT_EQ(CConfigManager::Instance(), config);

  const game::CGeneralGameConfig* general = config->GeneralGameConfig();
  ASSERT_NE(general, nullptr);
  EXPECT_EQ(general->SCREEN_TRANSITION_PREFAB_RESOURCE_PATH, "UI/Overlay");
  EXPECT_EQ(general->FONTS_ASSET_PATH, "7");  // the value's text form
  // A key that is absent leaves the optional unset, which differs from an empty string.
  EXPECT_FALSE(general->LOCALIZATION_CONFIG_PATH.has_value());
  const CPimbleAppRuntimeAssetConfig* runtime = config->PimbleAppRuntimeAssetConfig();
  ASSERT_NE(runtime, nullptr);
  ASSERT_EQ(runtime->AppRuntimeAssetInfoList().size(), 1u);
  // The base path is lower-cased when read, but application names are matched with their exact
  // case, as the next line shows.
  EXPECT_EQ(runtime->GetRuntimeAssetInfoByAppName("PimbleCar")->BaseBundlePath(), "bundles/pimblecar");
  EXPECT_EQ(runtime->GetRuntimeAssetInfoByAppName("pimblecar"), nullptr);

  env.engine().scenes().LoadScene("B");
  env.Frames(2);
  // The same address after a scene load shows that the manager's object was kept, not made anew.
  EXPECT_EQ(CConfigManager::Instance(), config);
}

TEST(foundation, ConfigWithoutARuntimePathGivesOnlyTheOverlayPath) {
  FoundationEngine env;
  env.WriteResource("Config/General_Game_Config.json",
                    R"({"SCREEN_TRANSITION_PREFAB_RESOURCE_PATH": "UI/Overlay"})");
  CConfigManager* config = CConfigManager::Instance();
  ASSERT_NE(config->GeneralGameConfig(), nullptr);
  EXPECT_EQ(config->GeneralGameConfig()->SCREEN_TRANSITION_PREFAB_RESOURCE_PATH, "UI/Overlay");
  // With no path to follow there is no runtime configuration, but the general one is still served.
  EXPECT_EQ(config->PimbleAppRuntimeAssetConfig(), nullptr);
}

TEST(foundation, ConfigTextOfTheWrongShapeIsSkippedAndRetried) {
  struct Case {
    const char* name;
    const char* general;  ///< null: no file
    const char* runtime;  ///< null: no file
    bool generalHeld;
  };
  // In the first three cases the runtime file is valid but cannot be reached, because its path
  // comes from the general text. In the last three the general configuration is held and only the
  // runtime one is null.
  const Case cases[] = {
      {"missing general", nullptr, "[]", false},
      {"general not JSON", "{\"PIMBLEAPP_RUNTIME", "[]", false},
      {"general is an array", "[{\"PIMBLEAPP_RUNTIME_ASSET_CONFIG_PATH\": \"Config/Runtime\"}]", "[]", false},
      {"runtime missing", kGeneral, nullptr, true},
      {"runtime not JSON", kGeneral, "[{]", true},
      {"runtime is an object", kGeneral, R"({"AppName": "PimbleCar"})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case keeps the manager and files of one case from reaching the next.
    FoundationEngine env;
    if (c.general != nullptr) env.WriteResource("Config/General_Game_Config.json", c.general);
    if (c.runtime != nullptr) env.WriteResource("Config/Runtime.json", c.runtime);
    engine::LogCapture log;
    CConfigManager* config = CConfigManager::Instance();
    EXPECT_EQ(config->GeneralGameConfig() != nullptr, c.generalHeld);
    EXPECT_EQ(config->PimbleAppRuntimeAssetConfig(), nullptr);
    // Missing or malformed text is not reported at error level.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    // Fixed text is picked up by the next request.
    env.WriteResource("Config/General_Game_Config.json", kGeneral);
    env.WriteResource("Config/Runtime.json", R"([{"AppName": "PimbleCar"}])");
    // No LoadConfig call comes before this: a getter that holds nothing tries the files again.
    EXPECT_NE(config->GeneralGameConfig(), nullptr);
    ASSERT_NE(config->PimbleAppRuntimeAssetConfig(), nullptr);
    EXPECT_EQ(config->PimbleAppRuntimeAssetConfig()->AppRuntimeAssetInfoList().size(), 1u);
  }
}

TEST(foundation, ConfigReloadKeepsWhatWasHeldWhenTheNewTextFails) {
  FoundationEngine env;
  env.WriteResource("Config/General_Game_Config.json", kGeneral);
  env.WriteResource("Config/Runtime.json", R"([{"AppName": "PimbleCar"}])");
  CConfigManager* config = CConfigManager::Instance();
  env.WriteResource("Config/General_Game_Config.json", "not json");
  env.WriteResource("Config/Runtime.json", R"([{"AppName": "Other"}, {"AppName": "PimbleCar"}])");
  // The general text now fails to parse, so the old one stays, and its path still leads to the new
  // runtime text. That is why the overlay path is unchanged while the list grows from one entry to
  // two.
  config->LoadConfig();
  EXPECT_EQ(config->GeneralGameConfig()->SCREEN_TRANSITION_PREFAB_RESOURCE_PATH, "UI/Overlay");
  EXPECT_EQ(config->PimbleAppRuntimeAssetConfig()->AppRuntimeAssetInfoList().size(), 2u);
}

TEST(foundation, RuntimeEntriesSkipElementsOfTheWrongKind) {
  const auto config = Parse(R"([3, {"AppName": "PimbleCar", "BundlesData": {"TopicName": "Decor"}},
                                 "text", {"AppName": "B", "BundlesData": [1, {"TopicName": "T"}, null]}])");
  const auto& entries = config.AppRuntimeAssetInfoList();
  // The number and the text are dropped, so entries[1] is the object named B, not the second
  // element of the array.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_FALSE(entries[0].BundleDataInfoList().has_value());  // an object is no group list
  // An entry without a group list gives no paths rather than failing.
  EXPECT_EQ(entries[0].GetRuntimeAssetBundlePaths(true, ""), std::vector<std::string>{});
  ASSERT_TRUE(entries[1].BundleDataInfoList().has_value());
  ASSERT_EQ(entries[1].BundleDataInfoList()->size(), 1u);
  // The lookup returns a pointer into the configuration's own list, not a copy, so it must not be
  // used after the configuration is gone.
  EXPECT_EQ(entries[1].GetBundleDataInfoByTopicName("T"), &entries[1].BundleDataInfoList()->front());
  EXPECT_EQ(entries[1].GetBundleDataInfoByTopicName("t"), nullptr);
  EXPECT_FALSE(entries[1].BundleDataInfoList()->front().BundleNameArr().has_value());
}

TEST(foundation, RuntimeGroupTypesParseByExactMemberName) {
  struct Case {
    const char* set;
    const char* asset;
    BUNLDE_SET_TYPE expectedSet;
    GAME_ASSET_TYPE expectedAsset;
  };
  // Unknown names fall back to SEPARATE and None. Case matters, so "merge" is unknown, and so is
  // the digit "1".
  const Case cases[] = {
      {"MERGE", "Sprite", BUNLDE_SET_TYPE::MERGE, GAME_ASSET_TYPE::Sprite},
      {"merge", "sprite", BUNLDE_SET_TYPE::SEPARATE, GAME_ASSET_TYPE::None},
      {"SEPARATE", "skeleton", BUNLDE_SET_TYPE::SEPARATE, GAME_ASSET_TYPE::skeleton},
      {"1", "Text", BUNLDE_SET_TYPE::SEPARATE, GAME_ASSET_TYPE::Text},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    // The extra braces around the group make BundlesData an array with one object; without them it
    // would be a bare object, which is not read as a group list.
    nlohmann::json entry = {
        {"AppName", "PimbleCar"},
        {"BundlesData", {{{"TopicName", "Decor"}, {"BundlesSet", c.set}, {"AssetType", c.asset}}}}};
    const CPimbleAppRuntimeAssetConfig config(nlohmann::json::array({entry}));
    const auto& group = config.AppRuntimeAssetInfoList()[0].BundleDataInfoList()->front();
    EXPECT_EQ(group.BundleSetType(), c.expectedSet);
    EXPECT_EQ(group.AssetType(), c.expectedAsset);
  }
}

TEST(foundation, RuntimeBundlePathsJoinLowerCaseAndUseSlashes) {
  FoundationEngine env;
  const auto config =
      Parse(R"([{"AppName": "PimbleCar", "BaseBundlesPath": "Bundles\\PimbleCar", "BundlesData": [
      {"TopicName": "Decor", "BundlesName": ["NUVIK_JEEP", "Olka_Tank"], "BundlesSet": "SEPARATE"},
      {"TopicName": "Voices", "BundlesName": ["a", "b"], "BundlesSet": "MERGE"}]}])");
  const auto& entry = config.AppRuntimeAssetInfoList()[0];
  // The doubled backslash in the raw string is one backslash after JSON parsing. It is still there
  // in the stored base path and turns into a slash only in the joined paths below.
  EXPECT_EQ(entry.BaseBundlePath(), "bundles\\pimblecar");
  // A SEPARATE group gives one path per bundle name under its topic. A MERGE group gives the
  // topic's path once per name, so the two names under Voices yield the same path twice; callers
  // must expect duplicates. The empty topic selects all groups.
  EXPECT_EQ(
      entry.GetRuntimeAssetBundlePaths(true, ""),
      (std::vector<std::string>{"bundles/pimblecar/decor/nuvik_jeep", "bundles/pimblecar/decor/olka_tank",
                                "bundles/pimblecar/voices", "bundles/pimblecar/voices"}));
  EXPECT_EQ(config.GetAppRuntimeAssetBundleNames(true, "PimbleCar", "Voices"),
            (std::vector<std::string>{"bundles/pimblecar/voices", "bundles/pimblecar/voices"}));
  EXPECT_TRUE(config.GetAppRuntimeAssetBundleNames(true, "Other", "").empty());
  const std::string readOnly = env.engine().folders().readOnly().string();
  // The first argument chooses relative paths; with false the read-only data folder is put in
  // front.
  EXPECT_EQ(config.GetAppRuntimeAssetBundleNames(false, "PimbleCar", "Voices").front(),
            readOnly + "/bundles/pimblecar/voices");

  const auto& decor = *entry.GetBundleDataInfoByTopicName("Decor");
  // The argument overrides the group's own SEPARATE setting. These relative paths keep the case of
  // the topic, unlike the joined ones above.
  EXPECT_EQ(decor.GetRelativeRuntimeAssetPaths(BUNLDE_SET_TYPE::MERGE),
            (std::vector<std::string>{"Decor", "Decor"}));
  // A value outside the enumeration gives empty strings, still one per bundle name, so the result
  // keeps its length.
  EXPECT_EQ(decor.GetRelativeRuntimeAssetPaths(static_cast<BUNLDE_SET_TYPE>(5)),
            (std::vector<std::string>{"", ""}));
}

TEST(foundation, RuntimeConfigWritesBackWhatItRead) {
  const auto config =
      Parse(R"([{"AppName": "PimbleCar", "BaseAssetPath": "Assets", "BaseBundlesPath": "Bundles",
      "BundlesData": [{"TopicName": "Decor", "BundlesName": ["x"], "BundlesSet": "MERGE", "AssetType": "Image"}]},
      {"AppName": "NoGroups"}])");
  const nlohmann::json saved = config.SaveData();
  // Lower-casing happens on reading, so the saved path differs from the original "Bundles".
  EXPECT_EQ(saved[0]["BaseBundlesPath"], "bundles");
  EXPECT_EQ(saved[0]["BundlesData"][0]["BundlesSet"], "MERGE");
  EXPECT_EQ(saved[0]["BundlesData"][0]["AssetType"], "Image");
  EXPECT_TRUE(saved[1]["BundlesData"].is_null());
  // Reading the saved form and saving it again changes nothing, which also shows that the null
  // written for missing groups is read back as no groups.
  EXPECT_EQ(CPimbleAppRuntimeAssetConfig(saved).SaveData(), saved);
}

TEST(foundation, ShippedConfigurationNamesTheOverlayAndTheBundleFolder) {
  // Declared before the engine so that the folder is destroyed after it.
  testing_support::TempFolder data;
  engine::Engine shipped(engine::EngineOptions{PIMBLE_CONTENT_DIR, data.path(), 1});
  CConfigManager* config = CConfigManager::Instance();
  ASSERT_NE(config->GeneralGameConfig(), nullptr);
  // Only presence is checked, so shipped values may change freely, but this key, the runtime link
  // and an entry named exactly PimbleCar with a base bundle path must remain.
  EXPECT_TRUE(config->GeneralGameConfig()->SCREEN_TRANSITION_PREFAB_RESOURCE_PATH.has_value());
  ASSERT_NE(config->PimbleAppRuntimeAssetConfig(), nullptr);
  const auto* entry = config->PimbleAppRuntimeAssetConfig()->GetRuntimeAssetInfoByAppName("PimbleCar");
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->BaseBundlePath().empty());
}
