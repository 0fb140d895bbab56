/*
 * Vertices, bounds and triangles are kept in step here: setting vertices recomputes the box, and
 * indices are checked against the vertices held at that moment, so vertices go in before
 * triangles.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

void Mesh::set_vertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  RecalculateBounds();
}

void Mesh::set_triangles(std::vector<int> triangles) {
  const auto count = static_cast<int>(vertices_.size());
  // An empty list passes both tests and so removes all triangles. With 4 vertices, {0, 1, 3} is
  // taken and {0, 1, 4} refused.
  const bool valid = triangles.size() % 3 == 0 && std::all_of(triangles.begin(), triangles.end(),
                                                              [count](int i) { return i >= 0 && i < count; });
  if (!valid) {
    LogWarning("Mesh '{}': triangle list refused (not whole triangles, or an index outside {} vertices)",
               name(), count);
    return;
  }
  triangles_ = std::move(triangles);
}

void Mesh::Clear() {
  vertices_.clear();
  uv_.clear();
  triangles_.clear();
  bounds_ = {};
}

}  // namespace engine
