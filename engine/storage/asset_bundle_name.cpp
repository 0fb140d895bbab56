#include "engine/storage/asset_bundle_name.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ' ' ||
         c == '-';
}

bool IsPlainBundlePart(std::string_view part) {
  return !part.empty() && std::all_of(part.begin(), part.end(), IsNameChar);
}

// `path` with "." and ".." resolved, and any symbolic links that exist on
// disk; none when that fails.
std::optional<std::filesystem::path> Resolved(const std::filesystem::path& path) {
  std::error_code ec;
  auto resolved = std::filesystem::weakly_canonical(path, ec).lexically_normal();
  if (ec) return std::nullopt;
  return resolved;
}

// The same for a folder of the read-only content, found once per folder: the
// content does not change while the game runs, and each resolution costs a
// system call or two per part of the path.
std::optional<std::filesystem::path> ResolvedFolder(const std::filesystem::path& folder) {
  static std::mutex mutex;
  static std::map<std::filesystem::path, std::filesystem::path> known;
  const std::lock_guard lock(mutex);
  if (auto it = known.find(folder); it != known.end()) return it->second;
  auto resolved = Resolved(folder);
  if (resolved) known.emplace(folder, *resolved);  // a failure is tried again
  return resolved;
}

// Whether resolved path `inner` is `outer` or lies below it.
bool LiesInside(const std::filesystem::path& inner, const std::filesystem::path& outer) {
  const auto rel = inner.lexically_relative(outer);
  return !rel.empty() && *rel.begin() != "..";
}

// Printable form of a refused name for the log (it may hold NUL or control bytes).
std::string Printable(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    out += (u >= 0x20 && u < 0x7F) ? c : '?';
  }
  return out;
}

}  // namespace

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool IsValidBundleName(std::string_view name) {
  const std::size_t slash = name.find('/');
  if (slash == std::string_view::npos) return IsPlainBundlePart(name);
  return IsPlainBundlePart(name.substr(0, slash)) && IsPlainBundlePart(name.substr(slash + 1));
}

std::optional<std::filesystem::path> ResolveBundlePath(const std::filesystem::path& readOnly,
                                                       std::string_view baseFolder, std::string_view name) {
  if (!IsValidBundleName(name)) {
    LogError("Refused bundle name '{}'", Printable(name));
    return std::nullopt;
  }
  if (!baseFolder.empty() && !IsContainedRelativePath(baseFolder)) {
    LogError("Refused bundle folder '{}'", Printable(baseFolder));
    return std::nullopt;
  }
  const std::filesystem::path base = readOnly / std::string(baseFolder);
  std::filesystem::path file = base / std::string(name);
  const auto root = ResolvedFolder(readOnly);
  const auto resolvedBase = ResolvedFolder(base);
  const auto resolvedFile = Resolved(file);
  if (!root || !resolvedBase || !resolvedFile || !LiesInside(*resolvedFile, *resolvedBase) ||
      !LiesInside(*resolvedBase, *root)) {
    LogError("Bundle '{}' resolves outside its folder", Printable(name));
    return std::nullopt;
  }
  return file;
}

}  // namespace engine
