/*
 * Turns the project's JSON file into lists and answers name lookups over them by linear search.
 * Load reads each key on its own, so a missing or wrongly typed key costs only its own list, and
 * the remaining keys still load.
 */
#include "engine/core/project_settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/file_io.h"

namespace engine {
namespace {
std::vector<std::string> Strings(const nlohmann::json& doc, const char* key) {
  std::vector<std::string> out;
  if (auto it = doc.find(key); it != doc.end() && it->is_array()) {
    for (const auto& v : *it) {
      if (v.is_string()) out.push_back(v.get<std::string>());
    }
  }
  return out;
}
}  // namespace

ProjectSettings ProjectSettings::Load(const std::filesystem::path& file) {
  ProjectSettings settings;
  const auto text = ReadWholeFile(file);
  // Parsing runs with exceptions off: broken text yields a discarded value and an unreadable file
  // a null one, so the object check below catches both.
  const nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!doc.is_object()) {
    LogError("Project settings '{}' are missing or invalid", file.string());
    return settings;
  }
  settings.scenes_ = Strings(doc, "scenes");
  // An absent or empty list keeps the built-in "Default" layer, so index 0 exists either way.
  if (auto layers = Strings(doc, "sortingLayers"); !layers.empty()) settings.sortingLayers_ = layers;
  settings.tags_ = Strings(doc, "tags");
  if (auto it = doc.find("layers"); it != doc.end() && it->is_object()) {
    for (const auto& [name, number] : it->items()) {
      // A number written as 3.0 is a float to the parser and is skipped.
      if (number.is_number_integer()) settings.layers_.emplace_back(number.get<int>(), name);
    }
  }
  settings.readAheadTemplates_ = Strings(doc, "readAheadTemplates");
  return settings;
}

bool ProjectSettings::HasScene(std::string_view name) const {
  return std::find(scenes_.begin(), scenes_.end(), name) != scenes_.end();
}

int ProjectSettings::SortingLayerIndex(std::string_view name) const {
  auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
  return it == sortingLayers_.end() ? -1 : static_cast<int>(it - sortingLayers_.begin());
}

int ProjectSettings::LayerNumber(std::string_view name) const {
  for (const auto& [number, n] : layers_) {
    if (n == name) return number;
  }
  return -1;
}

}  // namespace engine
