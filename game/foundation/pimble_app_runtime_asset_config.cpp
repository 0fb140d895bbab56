/*
 * Turns a JSON array of app entries into an in-memory tree of apps, bundle groups and bundle
 * names, and works out bundle paths from it. Parsing happens once, in the constructors, each level
 * handing its nested objects to the next. A path query then runs the same way down: pick the app,
 * filter its groups by topic, let each group build its relative paths, and add the base folder
 * and, if asked, the read-only data folder. SaveData walks the tree again to produce JSON under
 * the keys the constructors read.
 */
#include "game/foundation/pimble_app_runtime_asset_config.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/reflect/enum_info.h"
#include "engine/storage/data_folders.h"
#include "game/foundation/general_game_config.h"

namespace game {
namespace {

using ENumCollection::BUNLDE_SET_TYPE;
using ENumCollection::GAME_ASSET_TYPE;

// A missing key gives empty text, so an incomplete object still builds; whatever value is present
// goes through JsonText.
std::string Text(const nlohmann::json& object, std::string_view key) {
  auto it = object.find(key);
  return it == object.end() ? std::string() : JsonText(*it);
}

// Byte-wise, so non-ASCII names and the process locale change nothing.
std::string AsciiLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Adds a slash only when both parts have text and head does not already end in either kind of
// separator: "a" and "b" give "a/b", "a/" and "b" also give "a/b", and an empty part returns the
// other unchanged.
std::string JoinPath(const std::string& head, const std::string& tail) {
  if (head.empty()) return tail;
  if (tail.empty()) return head;
  const bool slash = head.back() == '/' || head.back() == '\\';
  return slash ? head + tail : head + "/" + tail;
}

}  // namespace

CPimbleAppRuntimeAssetConfig::BundleDataInfo::BundleDataInfo(const nlohmann::json& object)
    : m_TopicName(Text(object, "TopicName")),
      m_BundleSetType(engine::EnumParseOrDefault<BUNLDE_SET_TYPE>(Text(object, "BundlesSet"))),
      m_AssetType(engine::EnumParseOrDefault<GAME_ASSET_TYPE>(Text(object, "AssetType"))) {
  auto names = object.find("BundlesName");
  if (names != object.end() && names->is_array()) {
    // Makes the list present even when the array is empty, so SaveData can write [] for an empty
    // array and null for an absent one.
    m_BundleNameArr.emplace();
    // No name is skipped here, so the list is as long as the JSON array and indexes match.
    for (const auto& n : *names) m_BundleNameArr->push_back(JsonText(n));
  }
}

std::vector<std::string> CPimbleAppRuntimeAssetConfig::BundleDataInfo::GetRelativeRuntimeAssetPaths(
    BUNLDE_SET_TYPE setType) const {
  std::vector<std::string> paths;
  if (!m_BundleNameArr) return paths;
  for (const std::string& name : *m_BundleNameArr) {
    switch (setType) {
      case BUNLDE_SET_TYPE::SEPARATE:
        paths.push_back(JoinPath(m_TopicName, name));
        break;
      case BUNLDE_SET_TYPE::MERGE:
        // The topic is repeated for each name: topic "hats" with three names gives three equal
        // paths.
        paths.push_back(m_TopicName);
        break;
      default:
        // An empty path keeps one result per name; once joined, it leaves just the base bundle
        // folder.
        paths.emplace_back();
        break;
    }
  }
  return paths;
}

nlohmann::json CPimbleAppRuntimeAssetConfig::BundleDataInfo::SaveData() const {
  nlohmann::json out = nlohmann::json::object();
  out["TopicName"] = m_TopicName;
  // An absent list is written as null, which the constructor reads back as absent because null is
  // not an array.
  out["BundlesName"] = m_BundleNameArr ? nlohmann::json(*m_BundleNameArr) : nlohmann::json();
  out["BundlesSet"] = engine::EnumName(m_BundleSetType);
  out["AssetType"] = engine::EnumName(m_AssetType);
  return out;
}

CPimbleAppRuntimeAssetConfig::AppRuntimeAssetInfo::AppRuntimeAssetInfo(const nlohmann::json& object)
    : m_AppName(Text(object, "AppName")),
      m_BaseAssetPath(Text(object, "BaseAssetPath")),
      m_BaseBundlePath(AsciiLower(Text(object, "BaseBundlesPath"))) {
  auto groups = object.find("BundlesData");
  if (groups != object.end() && groups->is_array()) {
    m_BundleDataInfoList.emplace();
    for (const auto& g : *groups) {
      if (g.is_object()) m_BundleDataInfoList->emplace_back(g);
    }
  }
}

const CPimbleAppRuntimeAssetConfig::BundleDataInfo*
CPimbleAppRuntimeAssetConfig::AppRuntimeAssetInfo::GetBundleDataInfoByTopicName(
    std::string_view topic) const {
  if (!m_BundleDataInfoList) return nullptr;
  auto it = std::find_if(m_BundleDataInfoList->begin(), m_BundleDataInfoList->end(),
                         [topic](const BundleDataInfo& g) { return g.TopicName() == topic; });
  // The pointer refers to an element of this entry's own list, so it must not outlive the entry.
  return it == m_BundleDataInfoList->end() ? nullptr : &*it;
}

std::vector<std::string> CPimbleAppRuntimeAssetConfig::AppRuntimeAssetInfo::GetRuntimeAssetBundlePaths(
    bool relative, std::string_view topic) const {
  std::vector<std::string> paths;
  if (!m_BundleDataInfoList) return paths;
  // The engine is asked for its folder only when full paths are wanted, so relative queries work
  // without touching it.
  const std::string readOnly =
      relative ? std::string() : engine::Engine::current().folders().readOnly().string();
  for (const BundleDataInfo& group : *m_BundleDataInfoList) {
    // Topics are compared with exact case, before any lower-casing, so "Hats" does not select a
    // group named "hats".
    if (!topic.empty() && group.TopicName() != topic) continue;
    for (const std::string& path : group.GetRelativeRuntimeAssetPaths(group.BundleSetType())) {
      // With base "bundles\shop", topic "Hats" and name "Red", a SEPARATE group gives
      // "bundles/shop/hats/red" after this line and the next.
      std::string full = AsciiLower(JoinPath(m_BaseBundlePath, path));
      std::replace(full.begin(), full.end(), '\\', '/');
      // The read-only folder is added after the lower-casing and slash replacement, so its own
      // spelling is kept, as a case-sensitive file system needs.
      paths.push_back(relative ? full : JoinPath(readOnly, full));
    }
  }
  return paths;
}

nlohmann::json CPimbleAppRuntimeAssetConfig::AppRuntimeAssetInfo::SaveData() const {
  nlohmann::json out = nlohmann::json::object();
  out["BaseAssetPath"] = m_BaseAssetPath;
  out["BaseBundlesPath"] = m_BaseBundlePath;
  out["AppName"] = m_AppName;
  nlohmann::json groups;  // null when the entry had no group list
  if (m_BundleDataInfoList) {
    groups = nlohmann::json::array();
    for (const BundleDataInfo& g : *m_BundleDataInfoList) groups.push_back(g.SaveData());
  }
  out["BundlesData"] = std::move(groups);
  return out;
}

CPimbleAppRuntimeAssetConfig::CPimbleAppRuntimeAssetConfig(const nlohmann::json& array) {
  // Anything but an array leaves the config empty, and lookups then answer null or an empty list.
  if (!array.is_array()) return;
  for (const auto& e : array) {
    if (e.is_object()) m_AppRuntimeAssetInfoList.emplace_back(e);
  }
}

const CPimbleAppRuntimeAssetConfig::AppRuntimeAssetInfo*
CPimbleAppRuntimeAssetConfig::GetRuntimeAssetInfoByAppName(std::string_view appName) const {
  auto it = std::find_if(m_AppRuntimeAssetInfoList.begin(), m_AppRuntimeAssetInfoList.end(),
                         [appName](const AppRuntimeAssetInfo& e) { return e.AppName() == appName; });
  return it == m_AppRuntimeAssetInfoList.end() ? nullptr : &*it;
}

// An unknown app and a known app without matching bundles both give an empty list; use
// GetRuntimeAssetInfoByAppName to tell them apart.
std::vector<std::string> CPimbleAppRuntimeAssetConfig::GetAppRuntimeAssetBundleNames(
    bool relative, std::string_view appName, std::string_view topic) const {
  const AppRuntimeAssetInfo* entry = GetRuntimeAssetInfoByAppName(appName);
  return entry == nullptr ? std::vector<std::string>{} : entry->GetRuntimeAssetBundlePaths(relative, topic);
}

nlohmann::json CPimbleAppRuntimeAssetConfig::SaveData() const {
  nlohmann::json out = nlohmann::json::array();
  for (const AppRuntimeAssetInfo& e : m_AppRuntimeAssetInfoList) out.push_back(e.SaveData());
  return out;
}

}  // namespace game
