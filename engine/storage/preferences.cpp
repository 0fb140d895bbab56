/*
 * Keeps settings in a map that is filled once, at construction, and answers every read from that
 * map without touching the disk. Each change updates the map first and then turns the whole of it
 * into JSON text, which the background writer puts in the file. A file that cannot be parsed is
 * moved aside during loading, before a save could replace it.
 */
#include "engine/storage/preferences.h"

#include <limits>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/file_io.h"
#include "engine/storage/kept_aside.h"

namespace engine {
namespace {

// The file's JSON object, or none when it is unreadable, too large or not
// an object.
std::optional<nlohmann::json> ReadObject(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // The size is checked before reading, so a huge file never reaches memory; exactly 1048576 bytes
  // still passes.
  if (ec || size > Preferences::kMaxFileBytes) return std::nullopt;
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) return std::nullopt;
  // With exceptions off, a syntax error yields a discarded value, which is not an object either,
  // so one check covers both broken text and, say, a top-level list.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  return doc;
}

// Expects an integer value. Unsigned ones are compared as unsigned, because 18446744073709551615
// read as a signed 64-bit number would become -1 and seem to fit.
bool FitsInt(const nlohmann::json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  const auto v = value.get<std::int64_t>();
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

}  // namespace

Preferences::Preferences(std::filesystem::path file, BackgroundWriter& writer)
    : file_(std::move(file)), writer_(writer) {
  Load();
}

void Preferences::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  const std::optional<nlohmann::json> doc = ReadObject(file_);
  if (!doc) {
    LogError("Preferences '{}' are unreadable, damaged or larger than {} bytes; kept aside", file_.string(),
             kMaxFileBytes);
    KeepDamagedFileAside(file_);
    return;
  }
  for (const auto& [key, value] : doc->items()) {
    if (value.is_number_integer() && FitsInt(value)) {
      values_[key] = value.get<int>();
    } else if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else {
      // Also takes integers outside the int range: 3000000000 stays JSON here instead of being cut
      // down to a wrong int.
      values_[key] = value;
    }
  }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int* v = std::get_if<int>(&it->second);
  return v != nullptr ? *v : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
  Save();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v != nullptr ? *v : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  Save();
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  // An absent key changes nothing, so no write is queued.
  if (it == values_.end()) return;
  values_.erase(it);
  Save();
}

void Preferences::DeleteAll() {
  values_.clear();
  Save();
}

// The text is built on the calling thread and the queued job owns its copies of path and text, so
// later changes to the map cannot reach a write in progress.
void Preferences::Save() const {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& v) { doc[entry.first] = v; }, entry.second);
  }
  // Each write holds every value, so a newer one may replace a write still
  // waiting for the same file.
  writer_.Post(file_.string(),
               [file = file_, text = doc.dump(1)] { return WriteFileAtomically(file, text); });
}

}  // namespace engine
