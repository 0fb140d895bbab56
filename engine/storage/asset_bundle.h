#pragma once

// AssetBundle: a zip file whose entries are its assets, one asset per
// entry, named by the entry's path. A bundle is opened at once or in the
// next frame through a request that a routine polls:
//
//   auto request = engine::AssetBundle::LoadFromFileAsync(file);
//   engine::WaitUntil opened{[request] { return request->isDone(); }};
//   co_await std::move(opened);  // a named wait: g++ 12 mishandles a temporary one
//   if (auto bundle = request->assetBundle()) {
//     auto text = bundle->LoadAsset<engine::TextAsset>("part");
//     bundle->Unload();  // `text` stays valid
//   }
//
// Bundles are untrusted data: sizes are capped and a corrupt file or entry
// yields nothing (with a log line), never a crash.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

struct zip;

namespace engine {

class AssetBundleCreateRequest;

/// Makes one asset of a type from an entry's name and bytes; null when the
/// bytes are not such an asset.
using BundleAssetLoader = std::function<std::shared_ptr<void>(const std::string& name, std::string bytes)>;

/// Registers how bundles make assets of a type (TextAsset is built in).
void RegisterBundleAssetLoader(std::type_index type, BundleAssetLoader loader);

class AssetBundle {
 public:
  /// Largest entry read, in bytes (uncompressed); larger entries are refused.
  static constexpr std::size_t kMaxEntryBytes = std::size_t{16} << 20;
  /// Most entries a bundle may hold; a bundle with more is refused.
  static constexpr std::size_t kMaxEntries = 4096;

  /// Opens a bundle file now; null (and a log line) when it is missing or
  /// not a readable zip file.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
  /// Opens a bundle file in the next scheduler pass (at once when no engine
  /// is running); the request reports done with the bundle or null.
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& file);
  /// Opens <read-only folder>/<baseFolder>/<name> of the running engine like
  /// LoadFromFileAsync; a refused name gives a request that is already done,
  /// with no bundle (see ResolveBundlePath).
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromContentAsync(std::string_view baseFolder,
                                                                        std::string_view name);

  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  /// The bundle's file name.
  const std::string& name() const { return name_; }
  /// Entry names of the assets, in the zip's order (folders left out).
  const std::vector<std::string>& GetAllAssetNames() const { return names_; }
  /// Whether an asset answers to `assetName` (see LoadAsset).
  bool Contains(std::string_view assetName) const;

  /// Makes the asset named `assetName` (its entry path, or that path without
  /// its extension) as a `type`; null (and a log line) when there is no such
  /// asset, no loader for the type, the entry is too large or corrupt, or
  /// the bundle was unloaded.
  std::shared_ptr<void> LoadAsset(std::string_view assetName, std::type_index type);
  template <typename T>
  std::shared_ptr<T> LoadAsset(std::string_view assetName) {
    return std::static_pointer_cast<T>(LoadAsset(assetName, typeid(T)));
  }

  /// Closes the file. Assets loaded from it stay valid; nothing more can be
  /// loaded.
  void Unload();
  /// Whether the file is still open.
  bool loaded() const { return archive_ != nullptr; }

 private:
  using Entry = std::pair<const std::string, std::uint64_t>;  // entry name, index in the zip

  AssetBundle(std::string name, zip* archive);
  const Entry* FindEntry(std::string_view assetName) const;

  std::string name_;
  zip* archive_ = nullptr;
  std::vector<std::string> names_;
  std::map<std::string, std::uint64_t, std::less<>> entries_;
};

/// The pending opening of a bundle; poll isDone() once per frame.
class AssetBundleCreateRequest {
 public:
  /// Whether the opening has finished (successfully or not).
  bool isDone() const { return done_; }
  /// The opened bundle; null until done, and null when it failed.
  const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

 private:
  friend class AssetBundle;
  void Finish(std::shared_ptr<AssetBundle> bundle) {
    bundle_ = std::move(bundle);
    done_ = true;
  }

  bool done_ = false;
  std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace engine
