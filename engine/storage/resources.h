#pragma once

// Resources: what the content folder holds, by path. Text resources and
// templates live under content/resources/ and are named without their
// extension ("Config/General_Game_Config"); other assets (images,
// skeletons, clips) are named by their path under content/ and loaded by
// the loader registered for their type. Loaded assets are cached until
// nothing else holds them and unused assets are released.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/reflect/field_traits.h"

namespace engine {

class DataFolders;
class WorkerThread;

/// A template: the object tree of one file under content/resources/.
struct Prefab {
  std::string path;  ///< resource path it was loaded from
  /// The root object's description; shared by the objects built from it,
  /// which keep it for their copies.
  std::shared_ptr<const nlohmann::json> root;
};

/// Loads one asset of a type from a file of the content folder.
using AssetLoader = std::function<std::shared_ptr<void>(const std::filesystem::path& file)>;

/// Registers the loader of an asset type (modules do this at start-up).
/// `workerLoader`, when given, is the same load checked to be safe on a
/// worker thread: it touches no engine state (no Engine::current(), no
/// Resources, no textures or other render objects). Scene reads run it to
/// load a scene's assets ahead; it may return null to leave a file to
/// `loader`. Without it every load of the type stays on the frame thread.
void RegisterAssetLoader(std::type_index type, AssetLoader loader, AssetLoader workerLoader = {});

/// Makes one asset of a type from its file's bytes.
using FileAssetLoader =
    std::function<std::shared_ptr<void>(const std::filesystem::path& file, std::string bytes)>;

/// Registers the loader of an asset type that must be made on the frame
/// thread (it makes engine objects: textures, sprites) but needs nothing
/// of its file beyond the bytes. Scene reads read those files on their
/// worker, and the build makes the assets from the bytes read; any other
/// load reads the file where it is asked.
void RegisterFileAssetLoader(std::type_index type, FileAssetLoader fromBytes);

/// An asset's cache key: its type and content path.
using AssetKey = std::pair<std::type_index, std::string>;

namespace resources_detail {
/// Hashes and compares cache keys alike whether their path is held or only
/// viewed, so a look-up by path makes no string: a scene's build looks
/// hundreds of assets up, most of them already cached.
struct AssetKeyHash {
  using is_transparent = void;
  template <typename Path>
  std::size_t operator()(const std::pair<std::type_index, Path>& key) const {
    const std::size_t type = key.first.hash_code();
    return type ^
           (std::hash<std::string_view>{}(key.second) + 0x9e3779b97f4a7c15ULL + (type << 6) + (type >> 2));
  }
};
struct AssetKeyEqual {
  using is_transparent = void;
  template <typename A, typename B>
  bool operator()(const std::pair<std::type_index, A>& a, const std::pair<std::type_index, B>& b) const {
    return a.first == b.first && std::string_view(a.second) == std::string_view(b.second);
  }
};
}  // namespace resources_detail

/// Values by asset key.
template <typename V>
using AssetMap =
    std::unordered_map<AssetKey, V, resources_detail::AssetKeyHash, resources_detail::AssetKeyEqual>;

/// An asset loaded off the frame thread, for Resources::Adopt.
struct PrefetchedAsset {
  AssetName name;
  std::shared_ptr<void> asset;
};

/// The file of an asset made on the frame thread, read off it.
struct PrefetchedFile {
  AssetName name;
  std::string bytes;
};

/// What a worker loaded ahead for one build.
struct PrefetchedAssets {
  std::vector<PrefetchedAsset> assets;
  std::vector<PrefetchedFile> files;
};

/// What one worker thread needs to load assets ahead without touching the
/// engine; taken on the frame thread (Resources::Prefetcher).
class AssetPrefetcher {
 public:
  /// Loads each asset `names` lists once, through its type's worker
  /// loader, with the worker's log lines held back, and reads the file of
  /// each one whose type is made from its bytes. Skips what was cached and
  /// held when this was taken, types with neither loader form, paths that
  /// leave the content folder, and every load or read that failed or
  /// logged anything: the frame thread loads those as it always does, and
  /// logs once.
  PrefetchedAssets Load(const AssetNames& names) const;

 private:
  friend class Resources;
  std::filesystem::path content_;
  std::unordered_map<std::type_index, AssetLoader> loaders_;  // worker loaders only
  std::set<std::type_index> fileTypes_;                       // made from bytes read ahead
  std::set<AssetKey> cached_;
};

/// Lists the assets an object tree's components name (the scene reader's
/// ObjectAssetNames); a template read ahead loads them with it.
using ObjectAssetLister = std::function<AssetNames(const nlohmann::json& object)>;

/// A template read and parsed off the frame thread, with the assets its
/// components name and those of them a worker may load.
struct TemplateRead {
  std::string path;
  std::shared_ptr<const nlohmann::json> root;
  AssetNames names;
  PrefetchedAssets assets;
};

class Resources {
 public:
  explicit Resources(const DataFolders& folders);

  /// The text of resources/<path> (with .json, .txt or .bytes, or as given);
  /// none when missing. A leading byte-order mark is dropped.
  std::optional<std::string> LoadText(std::string_view path) const;
  /// The template at resources/<path>.json; null (and a log line) when
  /// missing or invalid.
  std::shared_ptr<const Prefab> LoadPrefab(std::string_view path);

  /// Reads and parses these templates on `worker`, loads there what
  /// their components name through the worker loaders and reads the files
  /// of the rest (images), which wait until a copy asks for them. The first
  /// LoadPrefab of one of them waits for the worker and takes its result; a
  /// template the worker could not read or parse is loaded there as ever,
  /// and logged then.
  /// Templates made by code in a scene's first frame (a transition overlay,
  /// a heads-up display) otherwise make that frame read and parse them.
  /// What the components of a template taken from the worker name stays
  /// cached once loaded (UnloadUnusedAssets leaves it): such a template is
  /// copied again at every scene start, and its copies go with each scene.
  void ReadTemplatesAhead(std::vector<std::string> paths, ObjectAssetLister listAssets, WorkerThread& worker);
  /// Blocks until the templates asked to be read ahead are read, without
  /// taking them.
  void WaitForTemplatesReadAhead() const;

  /// A file of the content folder; none for paths that leave it.
  std::optional<std::filesystem::path> ContentFile(std::string_view relative) const;

  /// An asset by content path, through its type's loader; null when there
  /// is no loader, no file, or the loader fails.
  std::shared_ptr<void> LoadAsset(std::type_index type, std::string_view path);
  template <typename T>
  std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadAsset(typeid(T), path));
  }
  /// A prefetcher over the current cache and registered worker loaders.
  AssetPrefetcher Prefetcher() const;
  /// Caches assets loaded ahead (an asset already cached keeps its object)
  /// and keeps the files read ahead for the loads that ask for them, until
  /// DropReadAhead.
  void Adopt(PrefetchedAssets prefetched);
  /// Forgets the files read ahead that no load asked for.
  void DropReadAhead() { readAhead_.clear(); }
  /// Drops from the cache the assets that nothing else holds, but for
  /// those of templates read ahead, once `beforeUnload` has run. They are freed by ReleaseUnloadedAssets,
  /// which the engine calls as each frame begins: the game unloads as it
  /// leaves a scene, inside the load frame, and freeing large assets makes
  /// the allocator tidy the whole heap.
  void UnloadUnusedAssets();
  /// Frees what UnloadUnusedAssets dropped.
  void ReleaseUnloadedAssets() { unloaded_.clear(); }
  /// Runs at the start of every UnloadUnusedAssets: the engine frees there
  /// the objects whose memory it keeps past their destruction (the last
  /// scene's), so that what only they held counts as unused.
  void set_beforeUnload(std::function<void()> hook) { beforeUnload_ = std::move(hook); }
  std::size_t cachedAssetCount() const { return assets_.size(); }

 private:
  const DataFolders& folders_;
  std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> prefabs_;
  AssetMap<std::shared_ptr<void>> assets_;
  std::vector<std::shared_ptr<void>> unloaded_;  // dropped from the cache, freed at the next frame
  AssetMap<std::string> readAhead_;              // read for the next build: dropped after it
  AssetMap<std::string> templateFiles_;          // read for templates: kept until a copy asks
  std::function<void()> beforeUnload_;
  std::vector<std::string> templatesAsked_;
  std::vector<TemplateRead> templatesRead_;  // taken from the worker, not yet asked for
  std::set<AssetKey> templateAssets_;        // named by templates read ahead: never unloaded
  // Last, so that it is destroyed first: its destructor waits for the worker.
  std::future<std::vector<TemplateRead>> templatesAhead_;

  std::optional<TemplateRead> TakeTemplateRead(std::string_view path);
  /// The bytes read ahead for an asset, taken from whichever store holds them.
  std::optional<std::string> TakeFileReadAhead(const std::pair<std::type_index, std::string_view>& key);
};

/// Whether a relative path stays inside its folder (no "..", not absolute,
/// no backslash or NUL).
bool IsContainedRelativePath(std::string_view relative);

}  // namespace engine
