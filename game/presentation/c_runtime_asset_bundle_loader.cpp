/*
 * Opens one asset bundle of an app and passes on either its sole asset or the bundle itself. The
 * four load routines share one path: the app selects a configuration entry, the entry gives the
 * bundle folder, and the named bundle is opened there, through an awaited request or directly. The
 * selected entry and the app it belongs to are static state shared by the routines, so a load for
 * a different app replaces them. A load that fails ends without calling its callback.
 */
#include "game/presentation/c_runtime_asset_bundle_loader.h"

#include <optional>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "engine/reflect/enum_info.h"
#include "engine/storage/asset_bundle.h"
#include "engine/storage/asset_bundle_name.h"
#include "engine/storage/data_folders.h"
#include "game/foundation/config_manager.h"
#include "game/foundation/pimble_app_runtime_asset_config.h"

namespace game {
namespace {

using QuorlixApps = ENumCollection::QuorlixApps;
using AppInfo = CPimbleAppRuntimeAssetConfig::AppRuntimeAssetInfo;

// Empty before the first lookup and also after one that found nothing, so an app without an entry
// is searched for again at its next load.
engine::Static<std::optional<AppInfo>> m_appRuntimeAssetInfo{};
// Compared with the requested app before the entry is reused; it matters only while the entry is
// set.
engine::Static<QuorlixApps> m_CachedAppName{QuorlixApps::None};

/// The bundle folder of the app, selecting its entry when another app's (or
/// none) is cached; empty when the app has none.
std::string BaseBundlePathFor(QuorlixApps appName) {
  // After a load for app A has found its entry, another for A skips the configuration, while one
  // for B searches it and replaces the entry.
  if (!m_appRuntimeAssetInfo.get() || m_CachedAppName.get() != appName) {
    CRuntimeAssetBundleLoader::LoadAppRuntimeAssetInfo(appName);
    m_CachedAppName = appName;
  }
  const auto& info = m_appRuntimeAssetInfo.get();
  return info ? info->BaseBundlePath() : std::string();
}

/// The bundle's file, or none (logged by the engine) for a refused name.
std::optional<std::filesystem::path> BundleFile(const std::string& base, const std::string& bundleName) {
  return engine::ResolveBundlePath(engine::Engine::current().folders().readOnly(), base,
                                   engine::AsciiLower(bundleName));
}

// Shared end of both single-asset routines. The callback receives the asset but not the bundle,
// which is closed here.
void HandOverSingleAsset(const std::shared_ptr<engine::AssetBundle>& bundle, std::type_index type,
                         const CRuntimeAssetBundleLoader::AssetCallback& callback) {
  if (!bundle) {
    engine::LogError("Loaded assetbundle is null!");
    return;
  }
  const std::vector<std::string> names = bundle->GetAllAssetNames();
  // With no names, or with two or more, there is no single asset to choose, so the bundle is
  // unloaded without a callback.
  if (names.size() == 1) {
    // A corrupt entry gives nothing (logged by the bundle); no callback then.
    std::shared_ptr<void> asset = bundle->LoadAsset(names.front(), type);
    if (asset && callback) callback(std::move(asset));
  }
  // Comes after the callback has returned, so the bundle is still open while the callback first
  // handles the asset.
  bundle->Unload();
}

// Passes the shared pointer on without unloading, because the receiver goes on using the bundle.
void HandOverBundle(std::shared_ptr<engine::AssetBundle> bundle,
                    const CRuntimeAssetBundleLoader::BundleCallback& callback) {
  if (!bundle) {
    engine::LogError("Loaded assetbundle is null!");
    return;
  }
  if (callback) callback(std::move(bundle));
}

}  // namespace

void CRuntimeAssetBundleLoader::LoadAppRuntimeAssetInfo(QuorlixApps pimbleAppName) {
  // An entry for another app must never stay selected: its folder is not ours.
  m_appRuntimeAssetInfo = std::nullopt;
  const CPimbleAppRuntimeAssetConfig* config = CConfigManager::Instance()->PimbleAppRuntimeAssetConfig();
  // The entry stays empty here, which gives an empty base path and makes the load routines stop.
  if (config == nullptr) return;
  const std::string_view name = engine::EnumName(pimbleAppName);
  for (const AppInfo& entry : config->AppRuntimeAssetInfoList()) {
    // The loop goes on after a match: if entries 0 and 3 both carry the name, entry 3 is the one
    // that remains.
    if (entry.AppName() == name) m_appRuntimeAssetInfo = entry;
  }
}

// The name and callback are taken by value, so the coroutine frame holds its own copies; the
// callback is used after the wait, when a caller's reference could be gone.
engine::Routine CRuntimeAssetBundleLoader::LoadSingleDataAsync(engine::Component* /*host*/,
                                                               QuorlixApps appName, std::string bundleName,
                                                               std::type_index type, AssetCallback callback) {
  const std::string base = BaseBundlePathFor(appName);
  if (base.empty()) co_return;
  std::shared_ptr<engine::AssetBundleCreateRequest> request =
      engine::AssetBundle::LoadFromContentAsync(base, engine::AsciiLower(bundleName));
  if (!request) {
    engine::LogError("Bundle request is null!");
    co_return;
  }
  // The condition captures its own shared pointer, so the request lives as long as it can be
  // polled.
  engine::WaitUntil opened{[request] { return request->isDone(); }};
  co_await std::move(opened);
  HandOverSingleAsset(request->assetBundle(), type, callback);
}

engine::Routine CRuntimeAssetBundleLoader::LoadSingleData(engine::Component* /*host*/, QuorlixApps appName,
                                                          std::string bundleName, std::type_index type,
                                                          AssetCallback callback) {
  const std::string base = BaseBundlePathFor(appName);
  if (base.empty()) co_return;
  const auto file = BundleFile(base, bundleName);
  // A refused name becomes a null bundle and so ends like a failed open: an error is logged and
  // the callback is not called.
  HandOverSingleAsset(file ? engine::AssetBundle::LoadFromFile(*file) : nullptr, type, callback);
}

// Takes the same steps as LoadSingleDataAsync up to the end of the wait; no asset is made here, so
// the type plays no part.
engine::Routine CRuntimeAssetBundleLoader::LoadBundleDataAsync(engine::Component* /*host*/,
                                                               QuorlixApps appName, std::string bundleName,
                                                               std::type_index /*type*/,
                                                               BundleCallback callback) {
  const std::string base = BaseBundlePathFor(appName);
  if (base.empty()) co_return;
  std::shared_ptr<engine::AssetBundleCreateRequest> request =
      engine::AssetBundle::LoadFromContentAsync(base, engine::AsciiLower(bundleName));
  if (!request) {
    engine::LogError("Bundle request is null!");
    co_return;
  }
  engine::WaitUntil opened{[request] { return request->isDone(); }};
  co_await std::move(opened);
  HandOverBundle(request->assetBundle(), callback);
}

engine::Routine CRuntimeAssetBundleLoader::LoadBundleData(engine::Component* /*host*/, QuorlixApps appName,
                                                          std::string bundleName, std::type_index /*type*/,
                                                          BundleCallback callback) {
  const std::string base = BaseBundlePathFor(appName);
  if (base.empty()) co_return;
  const auto file = BundleFile(base, bundleName);
  HandOverBundle(file ? engine::AssetBundle::LoadFromFile(*file) : nullptr, callback);
}

}  // namespace game
