#pragma once

// ZoomCamera: a timed zoom of the camera towards a point, and back on the
// next touch. The canvas over the scene is hidden while zoomed in.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/static_state.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/routines/routine.h"
#include "engine/ui/canvas.h"

namespace game {

class ZoomCamera : public engine::Component, public engine::IUpdate {
 public:
  static engine::Static<ZoomCamera*> ST_Instance;
  /// Size the camera zooms in to.
  static constexpr float kZoomedSize = 250.0f;
  static constexpr float kMoveSeconds = 0.7f;

  engine::Ref<engine::Canvas> p_Canvas;      ///< hidden during the zoom
  engine::Ref<engine::Camera> p_MainCamera;  ///< the camera zoomed

  /// Zooms towards the target's x and y; refused while zoomed or zooming.
  void ZoomIn(engine::Vector3 target);
  /// Zooms back; only while zoomed in.
  void ZoomOut();
  /// After 1 s, enables the canvas.
  engine::Routine SetEnabledCanvas();

  bool isZoomedIn() const { return m_IsOut; }
  /// Size steps of a zoom on this screen: 876 / width × 60, whole steps.
  static int SizeSteps();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<ZoomCamera>& t);

 private:
  void StartSizeRoutine(float begin, float end, bool enableCanvasAtEnd);
  engine::Routine ChangeSize(float begin, float end, bool enableCanvasAtEnd);

  engine::Vector3 m_PosStart;
  float m_SizeStart = 0.0f;
  float m_SizeNew = 0.0f;
  bool m_IsOut = false;
  bool m_IsIn = true;
  engine::RoutineHandle m_SizeRoutine;
};

}  // namespace game
