#pragma once

// Mesh: triangles built in code (vertices, texture coordinates, indices);
// the bounds follow the vertices.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/bounds.h"

namespace engine {

class Mesh : public Object {
 public:
  /// Vertex positions in the object's space; setting them recomputes bounds.
  const std::vector<Vector3>& vertices() const { return vertices_; }
  void set_vertices(std::vector<Vector3> vertices);
  /// One texture coordinate per vertex.
  const std::vector<Vector2>& uv() const { return uv_; }
  void set_uv(std::vector<Vector2> uv) { uv_ = std::move(uv); }
  /// Vertex indices, three per triangle.
  const std::vector<int>& triangles() const { return triangles_; }
  /// Sets the indices; a list that is not whole triangles or points past
  /// the vertices is refused (logged) and the old one kept.
  void set_triangles(std::vector<int> triangles);
  /// Box around the vertices, object space.
  Bounds bounds() const { return bounds_; }
  void RecalculateBounds() { bounds_ = Bounds::Of(vertices_); }
  void Clear();

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<int> triangles_;
  Bounds bounds_;
};

}  // namespace engine
