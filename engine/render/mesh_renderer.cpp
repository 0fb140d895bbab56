/*
 * Turns the mesh on the object's MeshFilter into a world box or a draw entry. The filter is looked
 * up on each call, so a swapped mesh shows at the next one.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/draw_geometry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/texture_2d.h"

namespace engine {
namespace {
const Mesh* MeshOf(const GameObject* object) {
  const auto* filter = object->GetComponent<MeshFilter>();
  return filter != nullptr ? filter->mesh().get() : nullptr;
}
}  // namespace

Bounds MeshRenderer::bounds() const {
  const Mesh* mesh = MeshOf(gameObject());
  return mesh != nullptr ? ToWorld(mesh->bounds()) : Bounds{transform()->position(), {}};
}

bool MeshRenderer::DescribeContent(DrawEntry& entry) const {
  const Mesh* mesh = MeshOf(gameObject());
  if (mesh == nullptr) return false;
  const auto& material = sharedMaterial();
  if (material) {
    const auto& texture = material->mainTexture();
    // A texture that was never set draws plain, but a destroyed one drops the whole item.
    if (texture && texture->destroyed()) return false;
    entry.texture = texture.get();
    entry.color = material->color();
  }
  const auto& positions = mesh->vertices();
  const auto& uv = mesh->uv();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // A mesh may have fewer texture coordinates than vertices; the rest use (0, 0).
    const Vector2 texturePoint = i < uv.size() ? uv[i] : Vector2{};
    // V is flipped, so 0.25 becomes 0.75. The tint is copied into each vertex, so entry.color has
    // to be settled before this loop.
    entry.vertices.push_back({positions[i].xy(), {texturePoint.x, 1.0f - texturePoint.y}, entry.color});
  }
  entry.indices = mesh->triangles();
  TransformPositions(entry, *transform());
  return true;
}

PIMBLE_REGISTER_COMPONENT(MeshRenderer);

}  // namespace engine
