#pragma once

// ProjectSettings: content/project.json, the scene list (the first scene
// opens the game), the sorting layers in draw order, tags and layers, and
// the templates to read while the game starts.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ProjectSettings {
 public:
  /// Reads the file; a missing or invalid file logs an error and leaves the
  /// lists empty (with the "Default" sorting layer).
  static ProjectSettings Load(const std::filesystem::path& file);

  const std::vector<std::string>& scenes() const { return scenes_; }
  bool HasScene(std::string_view name) const;
  /// Sorting layers in draw order (first drawn first).
  const std::vector<std::string>& sortingLayers() const { return sortingLayers_; }
  /// Position of the layer in draw order, or -1 when unknown.
  int SortingLayerIndex(std::string_view name) const;
  const std::vector<std::string>& tags() const { return tags_; }
  /// Layer number by name, or -1.
  int LayerNumber(std::string_view name) const;
  /// Templates (resource paths) read and parsed beside the first frames.
  const std::vector<std::string>& readAheadTemplates() const { return readAheadTemplates_; }

 private:
  std::vector<std::string> scenes_;
  std::vector<std::string> sortingLayers_{"Default"};
  std::vector<std::string> tags_;
  std::vector<std::pair<int, std::string>> layers_;
  std::vector<std::string> readAheadTemplates_;
};

}  // namespace engine
