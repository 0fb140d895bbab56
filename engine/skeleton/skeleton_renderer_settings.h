#pragma once

// How a skeleton component is drawn: the renderer record it keeps until the
// render module's mesh renderer takes over (sorting layer by name, order
// within the layer, and a switch of its own, separate from the component's
// and the object's).

#include "engine/reflect/field_traits.h"
#include "engine/render/sorting_layer_name.h"

namespace engine {

struct SkeletonRendererSettings {
  SortingLayerName sortingLayerName;  ///< a sorting layer of content/project.json; default "Default"
  int sortingOrder = 0;               ///< order within the layer, higher in front
  bool enabled = true;                ///< drawn at all

  static void Reflect(StructBuilder<SkeletonRendererSettings>& s) {
    s.Field("sortingLayerName", &SkeletonRendererSettings::sortingLayerName)
        .Field("sortingOrder", &SkeletonRendererSettings::sortingOrder)
        .Field("enabled", &SkeletonRendererSettings::enabled);
  }
};

}  // namespace engine
