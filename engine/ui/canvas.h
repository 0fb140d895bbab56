#pragma once

// Canvas: the root of a UI tree. Its rect is in canvas units: on a
// screen-space canvas one unit is one screen pixel divided by the scale
// factor, and the root rect covers the screen (world x, y of anything below
// it are screen pixels). A world-space canvas is placed by its own rect
// transform. Scaling follows a reference resolution when one is set:
// factor = 2^lerp(log2(w / refW), log2(h / refH), matchWidthOrHeight).
// Headless, a screen-space camera canvas is laid out like an overlay but
// sorts with the world by its layer and order.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/enum_info.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/sorting_layer_name.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component, public ILateUpdate {
 public:
  /// Where the canvas is drawn; default ScreenSpaceOverlay.
  RenderMode renderMode() const { return renderMode_; }
  void set_renderMode(RenderMode mode);
  /// Draw order among canvases of the same layer, higher on top; default 0.
  int sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int order) { sortingOrder_ = order; }
  /// Sorting layer by name; default "Default".
  const std::string& sortingLayerName() const { return sortingLayerName_.str(); }
  void set_sortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  /// Draw-order position of the layer (unknown names: the first layer).
  int sortingLayerIndex() const { return sortingLayerName_.drawIndex(); }
  /// Screen size the layout was made for, pixels; (0, 0) uses
  /// referenceScaleFactor instead. Default (0, 0).
  Vector2 referenceResolution() const { return referenceResolution_; }
  void set_referenceResolution(Vector2 r);
  /// 0 scales by width, 1 by height, between blends; default 0.
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void set_matchWidthOrHeight(float m);
  /// Pixels per canvas unit: from the reference resolution on screen-space
  /// canvases that set one, else the fixed factor (default 1).
  float scaleFactor() const;
  void set_scaleFactor(float factor);
  /// Canvas units per unit of the content drawn on it (UI skeletons); a
  /// value above 0, default 100.
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void set_referencePixelsPerUnit(float value) {
    if (value > 0.0f) referencePixelsPerUnit_ = value;
  }

  /// Whether no canvas above it is enabled.
  bool isRootCanvas() const;
  /// The screen-space canvases lay out in pixels (overlay and camera).
  bool isScreenSpace() const { return renderMode_ != RenderMode::WorldSpace; }
  RectTransform* rectTransform() const;
  /// Fits a screen-space root to the current screen (when screen or
  /// scale changed since the last fit).
  void FitToScreen();

  void Awake() override;
  void OnEnable() override { FitToScreen(); }
  void LateUpdate() override { FitToScreen(); }

  /// The nearest enabled canvas at or above an object; null when none.
  static Canvas* Of(const GameObject& object);

  static void Reflect(TypeBuilder<Canvas>& t);

 private:
  void Refit();

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  SortingLayerName sortingLayerName_;
  Vector2 referenceResolution_;
  float matchWidthOrHeight_ = 0.0f;
  float scaleFactor_ = 1.0f;
  float referencePixelsPerUnit_ = 100.0f;
  Vector3 fittedFor_{-1.0f, -1.0f, -1.0f};  // screen width, height, factor of the last fit
  mutable CachedRectTransform rect_;
};

}  // namespace engine

template <>
struct engine::EnumInfo<engine::RenderMode> {
  static constexpr std::array<engine::EnumMember<engine::RenderMode>, 3> members{{
      {engine::RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
      {engine::RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
      {engine::RenderMode::WorldSpace, "WorldSpace"},
  }};
};
