/*
 * Opens zip archives through libzip and turns their entries into typed assets. LoadFromFile checks
 * the archive and its entry count before the constructor indexes the entry names. LoadAsset then
 * finds a name in that index, reads the entry's bytes under a size cap and hands them to the
 * loader registered for the requested type. The asynchronous openers end in the same LoadFromFile,
 * run from the scheduler. The bundle owns the archive handle, and assets can be loaded until
 * Unload drops it.
 */
#include "engine/storage/asset_bundle.h"

#include <zip.h>

#include <array>
#include <optional>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/routines/scheduler.h"
#include "engine/storage/asset_bundle_name.h"
#include "engine/storage/data_folders.h"
#include "engine/storage/text_asset.h"

namespace engine {
namespace {

// Built on the first call, so a loader registered during another file's static initialization
// still finds the table ready.
std::unordered_map<std::type_index, BundleAssetLoader>& Loaders() {
  static std::unordered_map<std::type_index, BundleAssetLoader> loaders{
      {typeid(TextAsset), [](const std::string& name, std::string bytes) -> std::shared_ptr<void> {
         return std::make_shared<TextAsset>(name, std::move(bytes));
       }}};
  return loaders;
}

// Reads a whole entry, stopping as soon as it grows past the cap: the
// size in the zip's directory is not trusted.
std::optional<std::string> ReadEntry(zip_t* archive, std::uint64_t index) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive, index, 0, &stat) != 0) return std::nullopt;
  // An early refusal that saves decompressing; when the directory gives no size, or too small a
  // one, the check in the read loop decides.
  if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > AssetBundle::kMaxEntryBytes) return std::nullopt;
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (file == nullptr) return std::nullopt;
  std::string bytes;
  std::array<char, 16384> buffer{};
  bool ok = true;
  while (true) {
    const zip_int64_t n = zip_fread(file, buffer.data(), buffer.size());
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    // Tested before appending, so `bytes` stays within the cap: 1024 full buffers of 16384 bytes
    // reach exactly 16777216 and pass, and one byte more is refused.
    if (bytes.size() + static_cast<std::size_t>(n) > AssetBundle::kMaxEntryBytes) {
      ok = false;
      break;
    }
    bytes.append(buffer.data(), static_cast<std::size_t>(n));
  }
  // zip_fclose stands first in the condition so the entry is closed even after a failed read; its
  // own error also rejects the bytes.
  ok = zip_fclose(file) == 0 && ok;
  if (!ok) return std::nullopt;
  return bytes;
}

// A dot counts as an extension just in the last path part: "ui/part.txt" gives "ui/part", while
// "v1.2/part" is returned whole because its dot comes before the slash.
std::string_view WithoutExtension(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

}  // namespace

// A second registration for a type replaces the first, the built-in TextAsset one included. The
// loader must return a pointer to exactly that type, since the LoadAsset template casts the result
// back without a check.
void RegisterBundleAssetLoader(std::type_index type, BundleAssetLoader loader) {
  Loaders()[type] = std::move(loader);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    LogError("Asset bundle '{}' not found", file.string());
    return nullptr;
  }
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (archive == nullptr) {
    LogError("Asset bundle '{}' is not a readable zip file (libzip error {})", file.string(), error);
    return nullptr;
  }
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count < 0 || static_cast<std::uint64_t>(count) > kMaxEntries) {
    LogError("Asset bundle '{}' holds too many entries", file.string());
    zip_discard(archive);
    return nullptr;
  }
  // The constructor is private, so make_shared cannot call it. From here the bundle owns the
  // handle and closes it.
  return std::shared_ptr<AssetBundle>(new AssetBundle(file.filename().string(), archive));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& file) {
  auto request = std::make_shared<AssetBundleCreateRequest>();
  if (!Engine::running()) {
    request->Finish(LoadFromFile(file));
    return request;
  }
  // The open itself is quick (it reads the zip's directory only); what the
  // game relies on is that it completes in a later frame, seen by polling.
  std::weak_ptr<AssetBundleCreateRequest> weak = request;
  // The callback holds the request weakly: if the caller has dropped it by then, the file is not
  // opened at all.
  Engine::current().scheduler().Delay(0.0f, [weak, file] {
    if (auto pending = weak.lock()) pending->Finish(LoadFromFile(file));
  });
  return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromContentAsync(std::string_view baseFolder,
                                                                            std::string_view name) {
  const auto file = ResolveBundlePath(Engine::current().folders().readOnly(), baseFolder, name);
  if (!file) {
    // A finished request rather than null, so a caller polling isDone() stops waiting.
    auto refused = std::make_shared<AssetBundleCreateRequest>();
    refused->Finish(nullptr);
    return refused;
  }
  return LoadFromFileAsync(*file);
}

AssetBundle::AssetBundle(std::string name, zip_t* archive) : name_(std::move(name)), archive_(archive) {
  const auto count = static_cast<std::uint64_t>(zip_get_num_entries(archive_, 0));
  for (std::uint64_t i = 0; i < count; ++i) {
    const char* entry = zip_get_name(archive_, i, 0);
    if (entry == nullptr) continue;
    const std::string_view entryName(entry);
    if (entryName.empty() || entryName.back() == '/') continue;  // a folder
    // Of entries with the same name the first one counts, and names_ gets no duplicate. The stored
    // index is the position in the zip with folders counted: after "ui/" at 0, "ui/part.txt" keeps
    // 1.
    if (entries_.emplace(entryName, i).second) names_.emplace_back(entryName);
  }
}

AssetBundle::~AssetBundle() { Unload(); }

// An exact path wins over a match without extension. Among several of the latter the map's sorted
// order decides: "part" finds "part.json" before "part.txt". The index survives Unload, so
// Contains still answers afterwards.
const AssetBundle::Entry* AssetBundle::FindEntry(std::string_view assetName) const {
  if (auto it = entries_.find(assetName); it != entries_.end()) return &*it;
  for (const Entry& entry : entries_) {
    if (WithoutExtension(entry.first) == assetName) return &entry;
  }
  return nullptr;
}

bool AssetBundle::Contains(std::string_view assetName) const { return FindEntry(assetName) != nullptr; }

std::shared_ptr<void> AssetBundle::LoadAsset(std::string_view assetName, std::type_index type) {
  if (archive_ == nullptr) {
    LogError("Asset bundle '{}' was unloaded; cannot load '{}'", name_, assetName);
    return nullptr;
  }
  const Entry* entry = FindEntry(assetName);
  auto loader = Loaders().find(type);
  if (entry == nullptr || loader == Loaders().end()) {
    LogError("Asset bundle '{}' has no asset '{}' of the requested kind", name_, assetName);
    return nullptr;
  }
  auto bytes = ReadEntry(archive_, entry->second);
  if (!bytes) {
    LogError("Asset '{}' of bundle '{}' is corrupt or larger than {} bytes", assetName, name_,
             kMaxEntryBytes);
    return nullptr;
  }
  // The loader receives the full entry path, even when the caller asked without the extension.
  // Nothing is cached here, so each call reads the entry again.
  auto asset = loader->second(entry->first, std::move(*bytes));
  if (!asset) LogError("Asset '{}' of bundle '{}' could not be made", assetName, name_);
  return asset;
}

// Clearing the handle makes a repeated call harmless, which the destructor relies on after an
// explicit Unload.
void AssetBundle::Unload() {
  if (archive_ != nullptr) zip_discard(archive_);
  archive_ = nullptr;
}

}  // namespace engine
