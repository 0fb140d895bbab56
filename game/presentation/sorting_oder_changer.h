#pragma once

// SortingOderChanger: gives its object's renderer the sorting order set in
// the scene data, at its first frame.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"

namespace game {

class SortingOderChanger : public engine::Component {
 public:
  std::int32_t p_sortingOder = 0;  ///< sorting order within the renderer's layer

  void Start() override;

  static void Reflect(engine::TypeBuilder<SortingOderChanger>& t) {
    t.Field("p_sortingOder", &SortingOderChanger::p_sortingOder, "sorting order within the layer");
  }
};

}  // namespace game
