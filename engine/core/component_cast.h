#pragma once

// ComponentCast: a dynamic_cast of a component that remembers, per dynamic
// type, whether the answer is yes. Walks over many components (all of a
// scene's, to find its cameras) mostly meet other types, and a failed
// dynamic_cast searches the component's whole class tree, comparing type
// names; right after a scene load all of that is cold. Frame thread only.

#include <typeinfo>
#include <unordered_map>

#include "engine/core/component.h"

namespace engine {

template <typename T>
T* ComponentCast(Component& c) {
  // Keyed by the type's identity object: should a type have two, it is
  // merely cast again.
  static std::unordered_map<const std::type_info*, bool> isA;
  auto [verdict, first] = isA.try_emplace(&typeid(c));
  if (first) verdict->second = dynamic_cast<T*>(&c) != nullptr;
  return verdict->second ? dynamic_cast<T*>(&c) : nullptr;
}

}  // namespace engine
