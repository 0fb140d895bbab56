/*
 * Gives a file that could not be used a new name beside the old one, so the next save cannot
 * overwrite it. Names are tried in index order, and a copy is deleted only when every name is
 * occupied. The rename comes first and the folder flush second, since the flush is what makes the
 * rename last.
 */
#include "engine/storage/kept_aside.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/file_io.h"

namespace engine {
namespace {

// The name to move the next copy to, dropping the oldest copy when all
// are taken.
std::filesystem::path FreeName(const std::filesystem::path& file) {
  std::filesystem::path oldest;
  std::filesystem::file_time_type oldestTime = std::filesystem::file_time_type::max();
  for (std::size_t i = 0; i < kKeptAsideCopies; ++i) {
    const std::filesystem::path name = KeptAsideName(file, i);
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(name, ec))) return name;
    const auto time = std::filesystem::last_write_time(name, ec);
    // A copy whose time cannot be read is passed over, as its age cannot be compared.
    if (!ec && (oldest.empty() || time < oldestTime)) {
      oldest = name;
      oldestTime = time;
    }
  }
  // No time could be read at all: fall back to index 0 so there is still a name to reuse.
  if (oldest.empty()) oldest = KeptAsideName(file, 0);
  LogWarning("{} damaged copies of '{}' are kept; dropping the oldest, '{}'", kKeptAsideCopies, file.string(),
             oldest.string());
  std::error_code ec;
  // The error is not checked here; if the name stays blocked, the caller's rename fails and logs
  // it.
  std::filesystem::remove_all(oldest, ec);
  return oldest;
}

}  // namespace

std::filesystem::path KeptAsideName(const std::filesystem::path& file, std::size_t index) {
  std::filesystem::path name = file;
  name += index == 0 ? std::string(".bad") : ".bad." + std::to_string(index);
  return name;
}

std::optional<std::filesystem::path> KeepDamagedFileAside(const std::filesystem::path& file) {
  const std::filesystem::path aside = FreeName(file);
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    LogError("Cannot keep the damaged file '{}' aside as '{}': {}", file.string(), aside.string(),
             ec.message());
    return std::nullopt;
  }
  if (!SyncFolderOf(file)) return std::nullopt;
  return aside;
}

}  // namespace engine
