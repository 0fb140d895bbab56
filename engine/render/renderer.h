#pragma once

// Renderer: what world-space drawing components share: a sorting layer and
// order, a material, and world bounds.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/bounds.h"
#include "engine/render/draw_entry.h"
#include "engine/render/sorting_layer_name.h"

namespace engine {

class Material;
class Transform;

class Renderer : public Component, public IDrawable {
 public:
  Renderer();
  ~Renderer() override;

  /// Name of the sorting layer; default "Default". An unknown name draws
  /// in the first layer.
  const std::string& sortingLayerName() const { return sortingLayerName_.str(); }
  /// Sets the layer by name; an unknown name is logged and kept.
  void set_sortingLayerName(std::string name);
  /// Id of the sorting layer (its draw-order position), -1 when unknown.
  int sortingLayerID() const;
  /// Sets the layer by id; an id the project does not have is logged and
  /// ignored.
  void set_sortingLayerID(int id);
  /// Order within the layer, higher on top; default 0.
  int sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int order) { sortingOrder_ = order; }

  /// The material shared with other renderers (or this renderer's own
  /// instance once material() was asked for).
  const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
  void set_sharedMaterial(std::shared_ptr<Material> material);
  /// This renderer's own material: a copy of the shared one made on first
  /// request, after which the shared material is that copy too.
  const std::shared_ptr<Material>& material();
  void set_material(std::shared_ptr<Material> material);

  /// Box around what the renderer draws, world units.
  virtual Bounds bounds() const = 0;

  bool Describe(DrawEntry& entry) const final;

  static void Reflect(TypeBuilder<Renderer>& t);

 protected:
  /// Texture and colour of the item; false when nothing is drawn.
  virtual bool DescribeContent(DrawEntry& entry) const = 0;
  /// A box in this object's space carried into world space.
  Bounds ToWorld(const Bounds& local) const;

 private:
  SortingLayerName sortingLayerName_;
  int sortingOrder_ = 0;
  std::shared_ptr<Material> sharedMaterial_;
  bool instanced_ = false;
};

}  // namespace engine
