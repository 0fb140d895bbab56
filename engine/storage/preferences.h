#pragma once

// Preferences: small integer and text values by key, kept in one JSON file
// of the writable folder. Every set is written through at once, atomically,
// so a value survives a crash or a killed process right after it was set.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Preferences {
 public:
  /// Reads the file if present; an unreadable or corrupt file is logged,
  /// kept aside as "<file>.bad" and the values start empty.
  explicit Preferences(std::filesystem::path file);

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
  void Save() const;

  std::filesystem::path file_;
  std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

}  // namespace engine
