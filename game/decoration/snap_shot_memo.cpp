/*
 * Holds one file's path, text and records under a mutex, replacing all three together so that a
 * lookup never sees a mixture.
 */
#include "game/decoration/snap_shot_memo.h"

#include <utility>

namespace game {

SnapShotMemo& SnapShotMemo::Shared() {
  static SnapShotMemo memo;
  return memo;
}

void SnapShotMemo::Remember(std::filesystem::path file, std::string text, ListDecorSnapShot records) {
  const std::scoped_lock lock(mutex_);
  file_ = std::move(file);
  text_ = std::move(text);
  records_ = std::move(records);
}

std::optional<ListDecorSnapShot> SnapShotMemo::Find(const std::filesystem::path& file,
                                                    const std::string& text) const {
  const std::scoped_lock lock(mutex_);
  // An empty stored path means nothing has been remembered yet.
  if (file_.empty() || file != file_ || text != text_) return std::nullopt;
  return records_;
}

}  // namespace game
