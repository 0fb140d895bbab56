#pragma once

// Pointer events delivered by the event system, the handler interfaces a
// component derives from to receive them, and the raycaster interface
// through which UI canvases and 2D colliders offer hit targets.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Component;

struct PointerEventData {
  Vector2 position;              ///< screen position in pixels (origin bottom-left)
  Vector2 delta;                 ///< movement since the previous frame, pixels
  Vector2 pressPosition;         ///< screen position of the press
  Ref<GameObject> pointerPress;  ///< object that received the down event
  Ref<GameObject> pointerDrag;   ///< object that receives drag events
  Vector3 worldPosition;         ///< hit point in world space (colliders), else 0
  bool dragging = false;         ///< a drag has begun
  bool eligibleForClick = true;  ///< false once a drag was taken elsewhere
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

/// Collider messages: press on a collider, each held frame, release (to
/// the pressed collider wherever the pointer is), and a click-like release
/// over the pressed collider.
class IMouseHandler {
 public:
  virtual ~IMouseHandler() = default;
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
};

/// Raycaster priority of world objects hit through their colliders (the
/// default). Collider messages only consider hits at this priority or below.
inline constexpr int kWorldRaycasterPriority = 0;
/// Raycaster priority a UI overlay canvas reports: above every world hit.
/// Any priority above kWorldRaycasterPriority counts as UI.
inline constexpr int kOverlayRaycasterPriority = 100;

/// One candidate under the pointer.
struct RaycastResult {
  Ref<GameObject> target;     ///< the object hit
  int sortingLayerIndex = 0;  ///< draw-order position of its sorting layer
  int sortingOrder = 0;       ///< order within the layer
  float depth = 0.0f;         ///< larger is nearer the viewer
  Vector3 worldPosition;      ///< hit point in world space
  int raycasterPriority = 0;  ///< UI overlays above world colliders
};

/// Offers hit targets under a screen position. Register one with
/// EventSystem::RegisterRaycaster; each input step the event system asks
/// every enabled one and keeps the topmost result (event_system.h).
class Raycaster {
 public:
  virtual ~Raycaster() = default;
  virtual void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) = 0;
  virtual bool raycastEnabled() const = 0;
};

}  // namespace engine
