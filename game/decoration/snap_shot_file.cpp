#include "game/decoration/snap_shot_file.h"

#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/data_folders.h"
#include "engine/storage/file_io.h"
#include "engine/storage/kept_aside.h"
#include "game/decoration/snap_shot_memo.h"
#include "game/decoration/snap_shot_merge.h"

namespace game {
namespace {

bool RefuseUnreadable(SnapShotFileState loaded) {
  if (loaded != SnapShotFileState::Unreadable) return false;
  engine::LogError("The snapshot file could not be read; not saving over it");
  return true;
}

// The save itself, after the refusal check: keep a damaged file aside, then
// write the new text.
bool WriteOver(const std::filesystem::path& file, const std::string& text, SnapShotFileState loaded) {
  if (loaded == SnapShotFileState::Damaged) {
    const auto aside = engine::KeepDamagedFileAside(file);
    if (!aside) return false;
    engine::LogWarning("Kept the damaged snapshot file as '{}'", aside->string());
  }
  return engine::WriteFileAtomically(file, text);
}

// The records of a file's whole text, which is not empty.
SnapShotRead ParseText(const std::string& text) {
  SnapShotRead read;
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_array()) {
    engine::LogWarning("The snapshot file is not a JSON array; read as damaged");
    read.state = SnapShotFileState::Damaged;
    return read;
  }
  read.state = SnapShotFileState::Valid;
  read.snapShots.ReadJson(doc);
  return read;
}

}  // namespace

std::filesystem::path SnapShotFile::GetPath(const std::filesystem::path& writableFolder) {
  const std::filesystem::path folder = writableFolder / "Decor2";
  const std::filesystem::path file = folder / "SaveSnapShot2.json";
  std::error_code ec;
  if (!std::filesystem::exists(folder, ec)) {
    std::filesystem::create_directories(folder, ec);
    if (ec) engine::LogError("Cannot create the snapshot folder '{}': {}", folder.string(), ec.message());
  }
  // Not synced: the first visit's frame would wait for the disk, and an
  // empty file lost in a crash is made again next time.
  engine::CreateFileIfMissing(file);
  return file;
}

std::filesystem::path SnapShotFile::GetPath() {
  return GetPath(engine::Engine::current().folders().writable());
}

SnapShotRead SnapShotFile::Load() const {
  if (engine::Engine::running()) engine::Engine::current().writer().Flush(file_.string());
  SnapShotRead read;
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(file_, ec);
  if (status.type() == std::filesystem::file_type::not_found) return read;
  const std::uintmax_t size = ec ? 0 : std::filesystem::file_size(file_, ec);
  if (ec) {
    engine::LogError("Cannot read the snapshot file '{}': {}", file_.string(), ec.message());
    read.state = SnapShotFileState::Unreadable;
    return read;
  }
  if (size > kMaxFileBytes) {
    engine::LogWarning("The snapshot file is larger than {} bytes; read as damaged", kMaxFileBytes);
    read.state = SnapShotFileState::Damaged;
    return read;
  }
  const std::optional<std::string> text = engine::ReadWholeFile(file_);
  if (!text) {
    engine::LogError("Cannot read the snapshot file '{}'", file_.string());
    read.state = SnapShotFileState::Unreadable;
    return read;
  }
  if (text->empty()) return read;
  // The text the game wrote last was parsed on the writer thread already.
  if (std::optional<ListDecorSnapShot> remembered = SnapShotMemo::Shared().Find(file_, *text)) {
    read.state = SnapShotFileState::Valid;
    read.snapShots = std::move(*remembered);
    return read;
  }
  return ParseText(*text);
}

bool SnapShotFile::Save(const ListDecorSnapShot& snapShots, SnapShotFileState loaded) const {
  return !RefuseUnreadable(loaded) && WriteOver(file_, snapShots.SaveJsonText(), loaded);
}

std::shared_ptr<const engine::WriteReceipt> SnapShotFile::SaveInBackground(engine::BackgroundWriter& writer,
                                                                           const ListDecorSnapShot& snapShots,
                                                                           SnapShotFileState loaded) const {
  if (RefuseUnreadable(loaded)) return nullptr;
  // Never replaced by a later save: each one's keep-aside step depends on
  // the file the one before it left.
  return writer.Post(file_.string(), [file = file_, text = snapShots.SaveJsonText(), loaded]() mutable {
    if (!WriteOver(file, text, loaded)) return false;
    // Parsed here rather than when the album next reads the file.
    SnapShotRead written = ParseText(text);
    if (written.state == SnapShotFileState::Valid)
      SnapShotMemo::Shared().Remember(std::move(file), std::move(text), std::move(written.snapShots));
    return true;
  });
}

bool SnapShotFile::AddPicture(const CarDecor& picture) const {
  SnapShotRead read = Load();
  if (read.state == SnapShotFileState::Unreadable) {
    engine::LogError("The snapshot file could not be read; the photo is not saved");
    return false;
  }
  MergeCarDecor(read.snapShots, picture);
  return Save(read.snapShots, read.state);
}

}  // namespace game
