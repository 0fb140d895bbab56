#pragma once

// The snapshot file: every saved picture, in <writable>/Decor2/
// SaveSnapShot2.json. A photo rewrites it whole through a temporary file
// and a rename, so a failed write leaves the old file as it was; a file
// that cannot be read is never overwritten, and one that does not parse is
// kept aside (<file>.bad, .bad.1, ...) before the first save replaces it.
// The game saves through the engine's background writer; a read waits for
// the writes of the file posted before it.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/storage/background_writer.h"

#include "game/decoration/car_decor.h"
#include "game/decoration/list_decor_snap_shot.h"

namespace game {

enum class SnapShotFileState {
  Empty,       ///< no file yet, or a file of zero characters
  Valid,       ///< a JSON array; its records were read
  Damaged,     ///< not JSON, not an array, or too large: no records
  Unreadable,  ///< the file is there but could not be read: no records, and no save over it
};

struct SnapShotRead {
  SnapShotFileState state = SnapShotFileState::Empty;
  ListDecorSnapShot snapShots;
};

class SnapShotFile {
 public:
  /// A larger file is not one the game wrote (24 pictures of 64 parts stay
  /// far below), so it counts as damaged rather than being read.
  static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{1} << 20;

  /// <writableFolder>/Decor2/SaveSnapShot2.json; creates the folder and an
  /// empty file when missing (failures are logged, the path is returned).
  static std::filesystem::path GetPath(const std::filesystem::path& writableFolder);
  /// The same under the running engine's writable folder.
  static std::filesystem::path GetPath();

  explicit SnapShotFile(std::filesystem::path file) : file_(std::move(file)) {}

  const std::filesystem::path& path() const { return file_; }

  /// Reads the file afresh, once the running engine's pending writes of it
  /// have run.
  SnapShotRead Load() const;

  /// Replaces the file with `snapShots`, which were read from it in
  /// `loaded` state: nothing is written over an unreadable file, and a
  /// damaged one is first kept aside. False (logged) on failure.
  bool Save(const ListDecorSnapShot& snapShots, SnapShotFileState loaded) const;

  /// The same save run on `writer`; the receipt turns durable once the
  /// file is on disk. Null (logged) when the save is refused at once.
  std::shared_ptr<const engine::WriteReceipt> SaveInBackground(engine::BackgroundWriter& writer,
                                                               const ListDecorSnapShot& snapShots,
                                                               SnapShotFileState loaded) const;

  /// Reloads the file, merges `picture` in and saves; false (logged) when
  /// the file could not be read or written.
  bool AddPicture(const CarDecor& picture) const;

 private:
  std::filesystem::path file_;
};

}  // namespace game
