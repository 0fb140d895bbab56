#pragma once

// MeshRenderer: draws the mesh of its object's MeshFilter with its
// material's main texture.

#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  /// The mesh's box as placed; a zero box at the object without a mesh.
  Bounds bounds() const override;

  static void Reflect(TypeBuilder<MeshRenderer>& t) { t.Base<Renderer>(); }

 protected:
  /// Nothing without a mesh or when the main texture was destroyed; an
  /// untextured material draws plain.
  bool DescribeContent(DrawEntry& entry) const override;
};

}  // namespace engine
