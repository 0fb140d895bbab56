#pragma once

// CRuntimeAssetBundleLoader: opens one asset bundle of an app by name from
// the bundle folder that the runtime asset configuration names for that
// app, under the read-only data folder. Each load is a routine that the
// caller awaits inside its own routine, so it resumes once the load is
// over, whether or not an asset arrived:
//
//   co_await game::CRuntimeAssetBundleLoader::LoadSingleDataAsync(
//       this, ENumCollection::QuorlixApps::PimbleCar, "OLKA_CRANE/Body", typeid(engine::TextAsset),
//       [self](std::shared_ptr<void> asset) { ... });
//
// Only the bundle name is lower-cased; the engine refuses names that would
// leave the bundle folder (names may come from files the game wrote).

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/routines/routine.h"
#include "game/foundation/framework_enums.h"

namespace engine {
class AssetBundle;
class Component;
}  // namespace engine

namespace game {

class CRuntimeAssetBundleLoader {
 public:
  using AssetCallback = std::function<void(std::shared_ptr<void>)>;
  using BundleCallback = std::function<void(std::shared_ptr<engine::AssetBundle>)>;

  /// Opens the bundle in a later frame; when it holds exactly one asset,
  /// hands that asset (made as `type`) to `callback` and unloads the bundle,
  /// keeping the asset. `host` is not used.
  static engine::Routine LoadSingleDataAsync(engine::Component* host, ENumCollection::QuorlixApps appName,
                                             std::string bundleName, std::type_index type,
                                             AssetCallback callback);
  /// The same with the bundle opened at once.
  static engine::Routine LoadSingleData(engine::Component* host, ENumCollection::QuorlixApps appName,
                                        std::string bundleName, std::type_index type, AssetCallback callback);
  /// Opens the bundle in a later frame and hands it over; the receiver
  /// unloads it. `host` and `type` are not used.
  static engine::Routine LoadBundleDataAsync(engine::Component* host, ENumCollection::QuorlixApps appName,
                                             std::string bundleName, std::type_index type,
                                             BundleCallback callback);
  /// The same with the bundle opened at once.
  static engine::Routine LoadBundleData(engine::Component* host, ENumCollection::QuorlixApps appName,
                                        std::string bundleName, std::type_index type,
                                        BundleCallback callback);

  /// Selects the last configuration entry of that app; none when no entry
  /// matches (so another app's folder is never used).
  static void LoadAppRuntimeAssetInfo(ENumCollection::QuorlixApps pimbleAppName);
};

}  // namespace game
