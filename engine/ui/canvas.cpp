/*
 * Keeps the rect of a screen-space root canvas matched to the screen, and finds the canvas an
 * object belongs to. The setters that affect scale, OnEnable and LateUpdate all end in
 * FitToScreen, which compares screen size and factor with the last fit and returns early when
 * nothing changed. Refit clears that record first to force a new layout.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Canvas::set_renderMode(RenderMode mode) {
  renderMode_ = mode;
  // The mode is not part of the recorded fit, so returning from world space at an unchanged screen
  // size and factor would otherwise be skipped.
  Refit();
}

void Canvas::set_referenceResolution(Vector2 r) {
  referenceResolution_ = r;
  FitToScreen();
}

void Canvas::set_matchWidthOrHeight(float m) {
  matchWidthOrHeight_ = Clamp01(m);
  FitToScreen();
}

void Canvas::set_scaleFactor(float factor) {
  // Zero and negative factors are ignored and the old one stays, because the fit divides by it.
  if (factor > 0.0f) scaleFactor_ = factor;
  FitToScreen();
}

float Canvas::scaleFactor() const {
  if (!isScreenSpace() || referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f)
    return scaleFactor_;
  const float byWidth = std::log2(Screen::width() / referenceResolution_.x);
  const float byHeight = std::log2(Screen::height() / referenceResolution_.y);
  // Blending logarithms lets opposite ratios cancel: width ratio 2 and height ratio 0.5 give 1 and
  // -1, so a match of 0.5 yields a factor of 1, where a plain average would give 1.25.
  return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight_);
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
      if (c->enabled()) return false;
    }
  }
  return true;
}

RectTransform* Canvas::rectTransform() const { return rect_.Get(transform()); }

void Canvas::Awake() {
  // Comes before the fit, which gives up without a rect transform.
  gameObject()->UseTransform<RectTransform>();
  Refit();
}

void Canvas::Refit() {
  // No screen has a negative size, so the next comparison is sure to fail.
  fittedFor_ = {-1.0f, -1.0f, -1.0f};
  FitToScreen();
}

void Canvas::FitToScreen() {
  // Called every frame: the cheap comparison goes before the walks.
  const float factor = scaleFactor();
  const Vector3 now{Screen::width(), Screen::height(), factor};
  if (now == fittedFor_) return;
  RectTransform* rect = rectTransform();
  if (rect == nullptr || !isScreenSpace() || !isRootCanvas()) return;
  // Recorded only once the canvas qualifies; a nested canvas that never fitted keeps trying and is
  // laid out when it becomes the root.
  fittedFor_ = now;
  rect->SyncTree();
  rect->set_localEulerAngles({});
  rect->set_localScale({factor, factor, 1.0f});
  rect->set_pivot({0.5f, 0.5f});
  // A screen 1920 wide at factor 1.5 gets 1280 units, which the scale brings back to 1920 pixels.
  rect->set_sizeDelta({now.x / factor, now.y / factor});
  rect->set_anchoredPosition({now.x / 2.0f, now.y / 2.0f});
}

Canvas* Canvas::Of(const GameObject& object) {
  // Starts at the object itself, whereas isRootCanvas starts at the parent; disabled canvases are
  // passed over in both.
  for (const Transform* t = object.transform(); t != nullptr; t = t->parent()) {
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
      if (c->enabled()) return c;
    }
  }
  return nullptr;
}

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
  t.Field("renderMode", &Canvas::renderMode_, "ScreenSpaceOverlay, ScreenSpaceCamera or WorldSpace")
      .Field("sortingOrder", &Canvas::sortingOrder_, "order among canvases, higher on top; default 0")
      .Field("sortingLayerName", &Canvas::sortingLayerName_, "sorting layer; default \"Default\"")
      .Field("referenceResolution", &Canvas::referenceResolution_, "layout screen size, pixels; (0, 0) none")
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight_, "0 scale by width, 1 by height; default 0")
      .Field("scaleFactor", &Canvas::scaleFactor_,
             "pixels per unit without a reference resolution; default 1")
      .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_,
             "canvas units per unit of UI skeletons; default 100");
}

PIMBLE_REGISTER_COMPONENT(Canvas);

}  // namespace engine
