#pragma once

// CPimbleAppRuntimeAssetConfig: where each app of the shared framework keeps
// its asset bundles, read from a JSON array of entries. Elements of the
// wrong kind are skipped; set and asset types that name no member fall back
// to member 0.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/foundation/framework_enums.h"

namespace game {

class CPimbleAppRuntimeAssetConfig {
 public:
  /// One group of bundles ("BundlesData" element).
  class BundleDataInfo {
   public:
    explicit BundleDataInfo(const nlohmann::json& object);

    const std::string& TopicName() const { return m_TopicName; }
    ENumCollection::BUNLDE_SET_TYPE BundleSetType() const { return m_BundleSetType; }
    /// Absent when "BundlesName" held no array.
    const std::optional<std::vector<std::string>>& BundleNameArr() const { return m_BundleNameArr; }
    void SetBundleNameArr(std::optional<std::vector<std::string>> names) {
      m_BundleNameArr = std::move(names);
    }
    ENumCollection::GAME_ASSET_TYPE AssetType() const { return m_AssetType; }

    /// One path per bundle name: SEPARATE joins topic and name, MERGE gives
    /// the topic itself, any other value an empty text.
    std::vector<std::string> GetRelativeRuntimeAssetPaths(ENumCollection::BUNLDE_SET_TYPE setType) const;
    nlohmann::json SaveData() const;

   private:
    std::string m_TopicName;
    std::optional<std::vector<std::string>> m_BundleNameArr;
    ENumCollection::BUNLDE_SET_TYPE m_BundleSetType{};
    ENumCollection::GAME_ASSET_TYPE m_AssetType{};
  };

  /// One app's entry.
  class AppRuntimeAssetInfo {
   public:
    explicit AppRuntimeAssetInfo(const nlohmann::json& object);

    const std::string& AppName() const { return m_AppName; }
    const std::string& BaseAssetPath() const { return m_BaseAssetPath; }
    /// Lower-cased when read.
    const std::string& BaseBundlePath() const { return m_BaseBundlePath; }
    /// Absent when "BundlesData" held no array.
    const std::optional<std::vector<BundleDataInfo>>& BundleDataInfoList() const {
      return m_BundleDataInfoList;
    }

    /// The first group of that topic, or null.
    const BundleDataInfo* GetBundleDataInfoByTopicName(std::string_view topic) const;
    /// The bundle paths of every group (of `topic` only, unless empty) under
    /// the base bundle folder, lower-cased with '/' separators; under the
    /// read-only data folder too unless `relative`.
    std::vector<std::string> GetRuntimeAssetBundlePaths(bool relative, std::string_view topic) const;
    nlohmann::json SaveData() const;

   private:
    std::string m_AppName;
    std::string m_BaseAssetPath;
    std::string m_BaseBundlePath;
    std::optional<std::vector<BundleDataInfo>> m_BundleDataInfoList;
  };

  /// Reads the object elements of a JSON array, in order.
  explicit CPimbleAppRuntimeAssetConfig(const nlohmann::json& array);

  const std::vector<AppRuntimeAssetInfo>& AppRuntimeAssetInfoList() const {
    return m_AppRuntimeAssetInfoList;
  }
  /// The first entry of that app, or null.
  const AppRuntimeAssetInfo* GetRuntimeAssetInfoByAppName(std::string_view appName) const;
  /// GetRuntimeAssetBundlePaths of the first entry of that app; empty
  /// without one.
  std::vector<std::string> GetAppRuntimeAssetBundleNames(bool relative, std::string_view appName,
                                                         std::string_view topic) const;
  nlohmann::json SaveData() const;

 private:
  std::vector<AppRuntimeAssetInfo> m_AppRuntimeAssetInfoList;
};

}  // namespace game
