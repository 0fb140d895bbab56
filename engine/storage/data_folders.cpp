/*
 * Settles the two data folder paths, choosing a per-user location when no writable path is given;
 * it creates nothing on disk.
 */
#include "engine/storage/data_folders.h"

#include <cstdlib>

namespace engine {
namespace {
std::filesystem::path PerUserDataFolder() {
  // An empty variable counts as unset, since joining onto it would give a path relative to the
  // working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "pimblecar";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "pimblecar";
  }
  return std::filesystem::temp_directory_path() / "pimblecar";
}
}  // namespace

DataFolders::DataFolders(std::filesystem::path readOnly, std::filesystem::path writable)
    : readOnly_(std::move(readOnly)),
      writable_(writable.empty() ? PerUserDataFolder() : std::move(writable)) {}

}  // namespace engine
