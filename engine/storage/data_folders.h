#pragma once

// The two data folders: the read-only content shipped with the game and
// the writable per-user folder (preferences, saved photos).

#include <filesystem>

namespace engine {

class DataFolders {
 public:
  /// An empty writable path means the per-user data folder
  /// ($XDG_DATA_HOME/pimblecar, else ~/.local/share/pimblecar).
  DataFolders(std::filesystem::path readOnly, std::filesystem::path writable);

  const std::filesystem::path& readOnly() const { return readOnly_; }
  const std::filesystem::path& writable() const { return writable_; }

 private:
  std::filesystem::path readOnly_;
  std::filesystem::path writable_;
};

}  // namespace engine
