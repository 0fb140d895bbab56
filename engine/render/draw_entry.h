#pragma once

// DrawEntry: one item of the frame's ordered draw list, and IDrawable, the
// interface through which renderers and UI graphics enter it.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/shader.h"

namespace engine {

class DrawEntryPool;
class GameObject;
class Texture2D;

/// One corner of a drawn triangle.
struct DrawVertex {
  Vector2 position;  ///< screen pixels from the lower-left corner once the render step has run
  Vector2 uv;        ///< normalised texture point, (0, 0) the first texel of the top row
  Color color;       ///< multiplied with the texture (or drawn plain without one)
};

/// How an item's pixels combine with what is below.
enum class BlendMode { Alpha, Additive };

/// The stencil settings of an item's material. Without `test` the item
/// ignores the stencil buffer (draws everywhere, writes nothing).
struct StencilState {
  static constexpr int kCompareAlways = 8;  ///< the engine's numbering: Less=2, Equal=3, Always=8

  bool test = false;                ///< the material's shader is stencil-aware
  int reference = 0;                ///< "_Stencil"
  int comparison = kCompareAlways;  ///< "_StencilComp"
  int readMask = 255;               ///< "_StencilReadMask"
  bool writesStencil = false;       ///< a mask shape: writes its reference where its test passes
};

struct DrawEntry {
  Ref<Component> renderer;                    ///< the renderer or UI graphic drawing
  Ref<GameObject> object;                     ///< its object
  int sortingLayerIndex = 0;                  ///< draw-order position of the renderer's or canvas's layer
  int sortingOrder = 0;                       ///< order within the layer
  int renderQueue = kRenderQueueTransparent;  ///< material queue
  bool overlay = false;                       ///< screen-space UI, drawn over the world
  Ref<Texture2D> texture;                     ///< what is drawn; null for untextured items
  Color color;                                ///< tint, alpha including canvas groups
  std::size_t sceneIndex = 0;                 ///< position in the scene walk
  std::vector<DrawVertex> vertices;           ///< what a rasteriser draws, with `indices`
  std::vector<int> indices;                   ///< three vertex indices per triangle
  BlendMode blend = BlendMode::Alpha;         ///< how it combines with what is below
  /// The positions are world units, mapped into screen pixels through the
  /// main camera by the render step; false for screen-space canvas items,
  /// whose positions are pixels already.
  bool throughCamera = true;
  std::string text;      ///< a label's words, laid out centred in the vertices' box
  float textSize = 0;    ///< glyph height of the label, screen pixels
  StencilState stencil;  ///< the material's stencil test
};

/// A component that draws. The render step asks every active and enabled
/// one, in scene order.
class IDrawable {
 public:
  virtual ~IDrawable() = default;
  /// Fills sort keys, texture, colour and triangles; false when it draws
  /// nothing this frame (no sprite, a destroyed texture, too few points).
  virtual bool Describe(DrawEntry& entry) const = 0;
};

/// A component that draws several items at once (a skeleton's quads). Its
/// entries keep the order they are given in among equal sort keys.
class IDrawableParts {
 public:
  virtual ~IDrawableParts() = default;
  /// Adds one entry per item with sort keys, texture, colour and
  /// triangles.
  virtual void DescribeParts(DrawEntryPool& out) const = 0;
};

}  // namespace engine
