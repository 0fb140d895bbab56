#pragma once

// SortingLayerName: a drawing's sorting layer as scene data and game code
// name it, holding the layer's position in the project's list beside the
// name. The position is looked up when the name is set (and again when a
// new engine, with a layer list of its own, has started since), so the
// render step reads an int instead of searching the list by name.
//
// It reads and assigns like the string it replaces:
//   renderer.sortingLayerName = "UI";
//   if (renderer.sortingLayerName == "UI") ...

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/reflect/field_traits.h"

namespace engine {

class SortingLayerName {
 public:
  /// The layer "Default".
  SortingLayerName();
  explicit SortingLayerName(std::string name);
  SortingLayerName& operator=(std::string name);

  /// The name as set; an unknown name is kept as it was given.
  const std::string& str() const { return name_; }
  operator const std::string&() const { return name_; }  // NOLINT(google-explicit-constructor)

  /// Position in the project's layer list, or -1 for a name it lacks.
  int id() const;
  /// Draw-order position: unknown names draw in the first layer (0).
  int drawIndex() const;

  friend bool operator==(const SortingLayerName& a, std::string_view b) { return a.name_ == b; }
  friend std::ostream& operator<<(std::ostream& out, const SortingLayerName& layer) {
    return out << layer.name_;
  }

 private:
  void Resolve() const;

  std::string name_;
  mutable int id_ = -1;
  mutable std::uint64_t resolvedFor_ = 0;  // the layer list generation id_ was found in; 0 never
};

/// Scene data gives the layer as text.
template <>
struct FieldTraits<SortingLayerName> {
  static bool Read(const nlohmann::json& j, SortingLayerName& out, ReadContext& ctx) {
    std::string name;
    if (!FieldTraits<std::string>::Read(j, name, ctx)) return false;
    out = std::move(name);
    return true;
  }
};

}  // namespace engine
