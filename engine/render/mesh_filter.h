#pragma once

// MeshFilter: holds the mesh its object's MeshRenderer draws.

#include <memory>

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"

namespace engine {

class Mesh;

class MeshFilter : public Component {
 public:
  /// The mesh drawn; none draws nothing.
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void set_mesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
