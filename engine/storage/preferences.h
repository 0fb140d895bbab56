#pragma once

// Preferences: small integer and text values by key, kept in one JSON file
// of the writable folder. Every set is written through the engine's
// background writer, atomically and in order, so the frame never waits
// for the disk and a value survives a crash once its write has run.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

namespace engine {

class BackgroundWriter;

class Preferences {
 public:
  /// A larger file is not one the game wrote (it holds a few dozen short
  /// values), so it counts as damaged rather than being read whole.
  static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{1} << 20;

  /// Reads the file if present; an unreadable, corrupt or too large file is
  /// logged, kept aside (see kept_aside.h) and the values start empty.
  Preferences(std::filesystem::path file, BackgroundWriter& writer);

  int GetInt(std::string_view key, int fallback = 0) const;
  void SetInt(std::string_view key, int value);
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  /// Removes every key (and writes the empty file through).
  void DeleteAll();

  const std::filesystem::path& file() const { return file_; }

 private:
  // A value of another kind (a fraction, a flag, a list...) is kept as it
  // was read, so a save does not drop it; the getters read it as absent.
  using Value = std::variant<int, std::string, nlohmann::json>;

  void Load();
  void Save() const;

  std::filesystem::path file_;
  BackgroundWriter& writer_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
