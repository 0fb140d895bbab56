#pragma once

// SnapShotMemo: the records of the text the game last wrote to a snapshot
// file, parsed on the writer thread right after the write. The album reads
// the file at its start; when the file still holds exactly that text, the
// records are taken from here instead of parsing it again on the frame.
// Keyed by the whole text, a hit gives what a parse of the file would.

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "game/decoration/list_decor_snap_shot.h"

namespace game {

class SnapShotMemo {
 public:
  /// The one memo the snapshot file uses; safe from any thread.
  static SnapShotMemo& Shared();

  /// Replaces what is remembered with `records`, parsed from `text` of `file`.
  void Remember(std::filesystem::path file, std::string text, ListDecorSnapShot records);
  /// The remembered records when `file` was last written with `text`.
  std::optional<ListDecorSnapShot> Find(const std::filesystem::path& file, const std::string& text) const;

 private:
  mutable std::mutex mutex_;
  std::filesystem::path file_;
  std::string text_;
  ListDecorSnapShot records_;
};

}  // namespace game
