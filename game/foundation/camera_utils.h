#pragma once

// CameraUtils: beside an orthographic camera, remembers the initial view
// and zooms smoothly to a target size at a fixed speed, optionally keeping
// an edge or corner of the initial view (centred on the origin) in place.
// Arming a zoom replaces a pending one, whose callback then never runs.
// Without a camera on its object it measures 0 and does not zoom.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/enum_collection.h"

namespace engine {
class Camera;
}

namespace game {

class CameraUtils : public engine::Component, public engine::IUpdate {
 public:
  float p_zoomSpeed = 5.0f;  ///< orthographic-size units per second

  /// Screen width over height, measured once.
  float ScreenRatio();
  /// The camera of this object, or null.
  engine::Camera* Cam();
  /// The current view in world units; 0 without a camera.
  float Width();
  float Height();

  void ZoomIn2D(float size, std::function<void()> onComplete);
  void ZoomIn2D(float size, float speed, std::function<void()> onComplete);
  void ZoomOut2D(float size, std::function<void()> onComplete);
  void ZoomOut2D(float size, float speed, std::function<void()> onComplete);
  /// Widens back to the initial view.
  void ZoomOutFullScreen2D(std::function<void()> onComplete);
  void ZoomOutFullScreen2D(float speed, std::function<void()> onComplete);
  /// The edge or corner kept in place; MID_CENTER keeps the camera still.
  void BlockPivot(PIVOT pivot) { m_blockAnchors = pivot; }

  bool IsZoomCompleted() const { return m_isZoomCompleted; }
  float ScreenWith = 0.0f;    ///< width of the initial view, world units
  float ScreenHeight = 0.0f;  ///< height of the initial view, world units

  void OnEnable() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<CameraUtils>& t);

 private:
  void Arm(float size, bool zoomIn, std::function<void()> onComplete);
  void Complete(float size);
  void KeepAnchor(float size);

  float m_screenRatio = -1.0f;
  engine::Ref<engine::Camera> m_cam;
  std::function<void()> m_onComplete;
  bool m_isZoomCompleted = true;
  bool m_zoomIn = false;
  PIVOT m_blockAnchors = PIVOT::MID_CENTER;
  float m_value = 0.0f;
  bool m_measured = false;
};

}  // namespace game
