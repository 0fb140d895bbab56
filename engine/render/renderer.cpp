/*
 * Holds the sorting and material state common to renderers and writes it into a draw entry before
 * the subclass adds its content. One pointer serves as both shared and own material; instanced_
 * tells which it is, and so whether material() still has to copy.
 */
#include "engine/render/renderer.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sorting_layer.h"

namespace engine {
namespace {

// Only the stencil-aware shaders test the buffer; unset values keep the
// shader's defaults (Always, read mask 255). The mask shader draws its
// shape into the buffer.
StencilState StencilOf(const Material& material) {
  // Ids stay fixed for the process, so they are looked up once instead of taking the lock for
  // every entry.
  static const int kStencil = Shader::PropertyToID("_Stencil");
  static const int kComparison = Shader::PropertyToID("_StencilComp");
  static const int kReadMask = Shader::PropertyToID("_StencilReadMask");
  StencilState state;
  if (!material.shader()->HasProperty(kStencil)) return state;
  state.test = true;
  // An unset reference reads as 0, which is a usable value, so unlike the two settings below it
  // needs no HasValue check.
  state.reference = material.GetInt(kStencil);
  if (material.HasValue(kComparison)) state.comparison = material.GetInt(kComparison);
  if (material.HasValue(kReadMask)) state.readMask = material.GetInt(kReadMask);
  state.writesStencil = material.shader()->name() == "SpriteMask/Mask";
  return state;
}

}  // namespace

Renderer::Renderer() : sharedMaterial_(std::make_shared<Material>()) {}
Renderer::~Renderer() = default;

void Renderer::set_sortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  // Checked after the assignment, so the id belongs to the new name, which stays in place even
  // when unknown.
  if (sortingLayerName_.id() < 0)
    LogWarning("Renderer '{}': unknown sorting layer '{}'", this->name(), sortingLayerName_.str());
}

int Renderer::sortingLayerID() const { return sortingLayerName_.id(); }

void Renderer::set_sortingLayerID(int id) {
  std::string name = SortingLayer::IDToName(id);
  // An empty name means the id is out of range; the current layer is kept.
  if (name.empty()) {
    LogWarning("Renderer '{}': unknown sorting layer id {}", this->name(), id);
    return;
  }
  sortingLayerName_ = std::move(name);
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
  sharedMaterial_ = std::move(material);
  // The new material counts as shared, so the next material() call copies it again.
  instanced_ = false;
}

const std::shared_ptr<Material>& Renderer::material() {
  if (!instanced_) {
    // With no material set, a fresh default one is made, so the result is never null.
    sharedMaterial_ = sharedMaterial_ ? Material::CopyOf(*sharedMaterial_) : std::make_shared<Material>();
    instanced_ = true;
  }
  return sharedMaterial_;
}

void Renderer::set_material(std::shared_ptr<Material> material) {
  sharedMaterial_ = std::move(material);
  // The given material counts as this renderer's own: material() returns it without copying, and
  // changes reach anyone else holding it.
  instanced_ = true;
}

bool Renderer::Describe(DrawEntry& entry) const {
  entry.sortingLayerIndex = sortingLayerName_.drawIndex();
  entry.sortingOrder = sortingOrder_;
  // Without a material the entry still needs a queue, so it sorts with the transparent ones at
  // 3000.
  entry.renderQueue = sharedMaterial_ ? sharedMaterial_->renderQueue() : kRenderQueueTransparent;
  if (sharedMaterial_) entry.stencil = StencilOf(*sharedMaterial_);
  // The result is passed on unchanged; on false RenderSystem drops the entry, including the fields
  // filled above.
  return DescribeContent(entry);
}

Bounds Renderer::ToWorld(const Bounds& local) const {
  const Vector3 lo = local.min();
  const Vector3 hi = local.max();
  // All four corners are needed because rotation can make any of them the extreme. A 2 x 2 box
  // turned 45 degrees about z becomes about 2.83 wide, which two opposite corners alone would
  // miss.
  const std::array<Vector3, 4> corners{
      Vector3{lo.x, lo.y, local.center.z}, Vector3{lo.x, hi.y, local.center.z},
      Vector3{hi.x, hi.y, local.center.z}, Vector3{hi.x, lo.y, local.center.z}};
  std::array<Vector3, 4> world{};
  for (std::size_t i = 0; i < corners.size(); ++i) world[i] = transform()->TransformPoint(corners[i]);
  return Bounds::Of(world);
}

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
  t.Field("sortingLayerName", &Renderer::sortingLayerName_, "sorting layer by name; default \"Default\"")
      .Field("sortingOrder", &Renderer::sortingOrder_, "order within the layer, higher on top; default 0")
      .Field("sharedMaterial", &Renderer::sharedMaterial_,
             "material asset by content path; default a plain one");
}

}  // namespace engine
