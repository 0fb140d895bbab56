/*
 * Finds content by relative path and turns it into shared, cached text, templates and typed
 * assets. The loaders registered for a type decide how much of its work may leave the frame
 * thread: all of it, only the file read, or none. An AssetPrefetcher carries copies of what the
 * worker needs, and its results come back through Adopt, into the cache or into stores of bytes
 * that LoadAsset uses up. The worker skips whatever fails, and the frame thread then loads it
 * again and logs the failure. The cache and stores have no lock, so they belong to the frame
 * thread.
 */
#include "engine/storage/resources.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/worker_thread.h"
#include "engine/storage/data_folders.h"
#include "engine/storage/file_io.h"

namespace engine {
namespace {

struct RegisteredLoader {
  AssetLoader load;
  AssetLoader workerLoad;     // empty: frame thread only
  FileAssetLoader fromBytes;  // set: made from the file's bytes, read ahead by scene reads
};

// One table shared by all Resources objects. It is built on the first call, so a registration made
// during static initialisation in another source file still finds it ready.
std::unordered_map<std::type_index, RegisteredLoader>& Loaders() {
  static std::unordered_map<std::type_index, RegisteredLoader> loaders;
  return loaders;
}

// The casts matter where char is signed: the byte 0xEF would then be -17 and never equal 239.
std::string StripByteOrderMark(std::string text) {
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
    text.erase(0, 3);
  }
  return text;
}

// The worker's half of ReadTemplatesAhead: only files, parsing and worker
// loaders, and nothing logged (the frame thread loads a failure again).
std::vector<TemplateRead> ReadTemplates(const std::filesystem::path& resourcesFolder,
                                        const std::vector<std::string>& paths,
                                        const AssetPrefetcher& prefetcher,
                                        const ObjectAssetLister& listAssets) {
  std::vector<TemplateRead> reads;
  for (const std::string& path : paths) {
    // A skipped template simply has no entry in the result, which sends LoadPrefab down its
    // ordinary path.
    if (!IsContainedRelativePath(path)) continue;
    // Only the .json form is read ahead; a template stored under another extension LoadText
    // accepts is left to the frame thread.
    auto text = ReadWholeFile(resourcesFolder / (path + ".json"));
    if (!text) continue;
    auto root = nlohmann::json::parse(StripByteOrderMark(std::move(*text)), nullptr, false);
    if (!root.is_object()) continue;
    TemplateRead read{path, std::make_shared<const nlohmann::json>(std::move(root)), {}, {}};
    read.names = listAssets(*read.root);
    read.assets = prefetcher.Load(read.names);
    reads.push_back(std::move(read));
  }
  return reads;
}

}  // namespace

// Registering a type again replaces its whole entry, including a bytes maker set earlier.
void RegisterAssetLoader(std::type_index type, AssetLoader loader, AssetLoader workerLoader) {
  Loaders()[type] = {std::move(loader), std::move(workerLoader), {}};
}

// The plain load wraps the same maker, so an asset comes out alike whether its bytes were read
// ahead or are read now. The lambda copies `fromBytes`, which leaves the original free to be moved
// into the table.
void RegisterFileAssetLoader(std::type_index type, FileAssetLoader fromBytes) {
  AssetLoader load = [fromBytes](const std::filesystem::path& file) -> std::shared_ptr<void> {
    auto bytes = ReadWholeFile(file);
    return bytes ? fromBytes(file, std::move(*bytes)) : nullptr;
  };
  Loaders()[type] = {std::move(load), {}, std::move(fromBytes)};
}

bool IsContainedRelativePath(std::string_view relative) {
  // A leading slash must be refused: joining an absolute path to a folder with the path operator /
  // discards the folder.
  if (relative.empty() || relative.front() == '/') return false;
  if (relative.find('\\') != std::string_view::npos || relative.find('\0') != std::string_view::npos)
    return false;
  // Split by hand: every asset load checks its path here, and a path object
  // allocates each of its parts.
  for (std::size_t start = 0; start <= relative.size();) {
    // Only a whole part equal to ".." is refused: "a/../b" fails at its second part, while "a..b"
    // passes. For the last part find gives npos, which min turns into the length, and the next
    // start then lies past the end and stops the loop.
    const std::size_t end = std::min(relative.find('/', start), relative.size());
    if (relative.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

Resources::Resources(const DataFolders& folders) : folders_(folders) {}

std::optional<std::filesystem::path> Resources::ContentFile(std::string_view relative) const {
  if (!IsContainedRelativePath(relative)) return std::nullopt;
  return folders_.readOnly() / std::string(relative);
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  if (!IsContainedRelativePath(path)) return std::nullopt;
  const std::filesystem::path base = folders_.readOnly() / "resources" / std::string(path);
  // The order decides between files of the same name: with both .json and .txt present, .json
  // wins. The extension is appended, not substituted, so "a.b" becomes "a.b.json". The bare name
  // comes last and may be a folder, hence the regular-file check.
  for (const char* ext : {".json", ".txt", ".bytes", ""}) {
    std::filesystem::path file = base;
    file += ext;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    if (auto text = ReadWholeFile(file)) return StripByteOrderMark(std::move(*text));
  }
  return std::nullopt;
}

void Resources::ReadTemplatesAhead(std::vector<std::string> paths, ObjectAssetLister listAssets,
                                   WorkerThread& worker) {
  // Taken before the job starts, because it reads the cache and the loader table, which the worker
  // must not touch.
  AssetPrefetcher prefetcher = Prefetcher();
  // Copied before `paths` is moved into the job; TakeTemplateRead needs the list to know which
  // requests should wait.
  templatesAsked_ = paths;
  templatesAhead_ = RunOn(worker, [folder = folders_.readOnly() / "resources", paths = std::move(paths),
                                   prefetcher = std::move(prefetcher), listAssets = std::move(listAssets)] {
    return ReadTemplates(folder, paths, prefetcher, listAssets);
  });
}

void Resources::WaitForTemplatesReadAhead() const {
  if (templatesAhead_.valid()) templatesAhead_.wait();
}

std::optional<TemplateRead> Resources::TakeTemplateRead(std::string_view path) {
  // Only a template that was asked for waits on the worker; any other goes on without blocking.
  const bool asked = std::find(templatesAsked_.begin(), templatesAsked_.end(), path) != templatesAsked_.end();
  if (asked && templatesAhead_.valid()) {
    try {
      // get() waits, rethrows what the worker threw and leaves the future invalid, so this happens
      // once per batch. Later requests search the stored results.
      templatesRead_ = templatesAhead_.get();
    } catch (const std::exception&) {
      templatesRead_.clear();  // out of memory on the worker: loaded as ever
    }
  }
  const auto it = std::find_if(templatesRead_.begin(), templatesRead_.end(),
                               [path](const TemplateRead& read) { return read.path == path; });
  if (it == templatesRead_.end()) return std::nullopt;
  // Moved out and erased, since LoadPrefab caches the template from here on.
  TemplateRead read = std::move(*it);
  templatesRead_.erase(it);
  return read;
}

std::shared_ptr<const Prefab> Resources::LoadPrefab(std::string_view path) {
  if (auto it = prefabs_.find(path); it != prefabs_.end()) return it->second;
  if (auto read = TakeTemplateRead(path)) {
    // A copy may come long after the next scene's build has dropped what
    // was read ahead for it, so the template's files wait apart.
    for (PrefetchedFile& f : read->assets.files) {
      templateFiles_.insert_or_assign(std::make_pair(f.name.type, std::move(f.name.path)),
                                      std::move(f.bytes));
    }
    // The names and bytes were moved out above, so Adopt must not store the emptied leftovers.
    read->assets.files.clear();
    Adopt(std::move(read->assets));
    // Every named asset is listed, even one the worker did not load, so that it also stays cached
    // once the frame thread loads it.
    for (AssetName& name : read->names) templateAssets_.emplace(name.type, std::move(name.path));
    auto prefab = std::make_shared<const Prefab>(Prefab{std::move(read->path), std::move(read->root)});
    // The key comes from the prefab because `read->path` has been moved from.
    prefabs_.emplace(prefab->path, prefab);
    return prefab;
  }
  const auto text = LoadText(path);
  if (!text) {
    LogError("Template '{}' not found", path);
    return nullptr;
  }
  nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
  if (!root.is_object()) {
    LogError("Template '{}' is not a JSON object", path);
    return nullptr;
  }
  auto prefab = std::make_shared<const Prefab>(
      Prefab{std::string(path), std::make_shared<const nlohmann::json>(std::move(root))});
  prefabs_.emplace(std::string(path), prefab);
  return prefab;
}

std::shared_ptr<void> Resources::LoadAsset(std::type_index type, std::string_view path) {
  const std::pair<std::type_index, std::string_view> key{type, path};
  if (auto it = assets_.find(key); it != assets_.end()) return it->second;
  auto loader = Loaders().find(type);
  const auto file = ContentFile(path);
  if (loader == Loaders().end() || !file) {
    LogError("No asset '{}' of the requested kind", path);
    return nullptr;
  }
  std::shared_ptr<void> asset;
  // Bytes read ahead serve one load only: taking them removes them from their store.
  std::optional<std::string> bytes = loader->second.fromBytes ? TakeFileReadAhead(key) : std::nullopt;
  if (bytes) {
    asset = loader->second.fromBytes(*file, std::move(*bytes));
  } else {
    asset = loader->second.load(*file);
  }
  // A failure is not cached, so the next request tries and logs again.
  if (!asset) {
    LogError("Asset '{}' could not be loaded", path);
    return nullptr;
  }
  assets_.emplace(AssetKey{type, std::string(path)}, asset);
  return asset;
}

std::optional<std::string> Resources::TakeFileReadAhead(
    const std::pair<std::type_index, std::string_view>& key) {
  // The next build's store is searched first, so a template's copy of the same file stays for
  // later.
  for (AssetMap<std::string>* store : {&readAhead_, &templateFiles_}) {
    if (auto it = store->find(key); it != store->end()) {
      std::string bytes = std::move(it->second);
      store->erase(it);
      return bytes;
    }
  }
  return std::nullopt;
}

AssetPrefetcher Resources::Prefetcher() const {
  AssetPrefetcher prefetcher;
  prefetcher.content_ = folders_.readOnly();
  for (const auto& [type, loader] : Loaders()) {
    if (loader.workerLoad) prefetcher.loaders_.emplace(type, loader.workerLoad);
    if (loader.fromBytes) prefetcher.fileTypes_.insert(type);
  }
  // Only what something holds is sure to stay cached until the build: an
  // unused entry may be released first (the game frees memory as it
  // leaves a scene), so the worker loads it again.
  for (const auto& [key, asset] : assets_) {
    // A count of 1 is the cache's own reference.
    if (asset.use_count() > 1) prefetcher.cached_.insert(key);
  }
  return prefetcher;
}

PrefetchedAssets AssetPrefetcher::Load(const AssetNames& names) const {
  PrefetchedAssets prefetched;
  std::set<AssetKey> tried;
  for (const AssetName& name : names) {
    AssetKey key{name.type, name.path};
    const auto loader = loaders_.find(name.type);
    const bool workerLoads = loader != loaders_.end();
    // The insert into `tried` must come last: it moves the key, which the cache check still needs,
    // and it also filters out duplicates.
    if ((!workerLoads && !fileTypes_.contains(name.type)) || cached_.contains(key) ||
        !IsContainedRelativePath(name.path) || !tried.insert(std::move(key)).second) {
      continue;
    }
    const std::filesystem::path file = content_ / name.path;
    // Made anew for each asset, so a line logged by one loader rejects that asset alone.
    const LogSilence silence;
    try {
      if (workerLoads) {
        std::shared_ptr<void> asset = loader->second(file);
        if (asset && silence.dropped() == 0) prefetched.assets.push_back({name, std::move(asset)});
      } else if (auto bytes = ReadWholeFile(file)) {
        prefetched.files.push_back({name, std::move(*bytes)});
      }
    } catch (const std::exception&) {
      // Out of memory here: the frame thread tries again.
    }
  }
  return prefetched;
}

void Resources::Adopt(PrefetchedAssets prefetched) {
  for (PrefetchedAsset& a : prefetched.assets) {
    // A cached object wins, as others may already hold it; for file bytes below, the newest read
    // wins.
    assets_.try_emplace(std::make_pair(a.name.type, std::move(a.name.path)), std::move(a.asset));
  }
  for (PrefetchedFile& f : prefetched.files) {
    readAhead_.insert_or_assign(std::make_pair(f.name.type, std::move(f.name.path)), std::move(f.bytes));
  }
}

void Resources::UnloadUnusedAssets() {
  if (beforeUnload_) beforeUnload_();
  for (auto it = assets_.begin(); it != assets_.end();) {
    // An asset held by another unused asset still counts 2 here, because its holder only moves to
    // `unloaded_` and is not yet freed. It can go in a later call, after ReleaseUnloadedAssets.
    if (it->second.use_count() == 1 && !templateAssets_.contains(it->first)) {
      unloaded_.push_back(std::move(it->second));
      it = assets_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
