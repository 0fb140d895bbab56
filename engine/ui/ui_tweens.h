#pragma once

// Tween shortcuts for the UI: colour and alpha of images, alpha of canvas
// groups, anchored position of rects (both axes or one). Each targets the
// component it changes and gives an empty handle for a null one.

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class Graphic;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace engine::tween {

/// Colour of an image (or any graphic) to `to`.
Tween ColorTo(Graphic* graphic, engine::Color to, float duration);
/// Alpha of an image (or any graphic) to `to`.
Tween Fade(Graphic* graphic, float to, float duration);
/// Alpha of a canvas group to `to`.
Tween Fade(CanvasGroup* group, float to, float duration);
/// Anchored position to `to`.
Tween AnchorPos(RectTransform* rect, Vector2 to, float duration);
Tween AnchorPosX(RectTransform* rect, float to, float duration);
Tween AnchorPosY(RectTransform* rect, float to, float duration);

}  // namespace engine::tween
