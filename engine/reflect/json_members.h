#pragma once

// Visiting the members of a JSON object with their names. nlohmann's
// items() builds two strings for every member it hands out, which a scene
// build pays thousands of times; the object's own iterator has the name
// already.

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

/// Calls visit(name, value) for each member of `object`, in its order;
/// anything but an object has none.
template <typename Visit>
void ForEachMember(const nlohmann::json& object, Visit&& visit) {
  if (!object.is_object()) return;
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& name = it.key();
    visit(name, it.value());
  }
}

}  // namespace engine
