#pragma once

// SchoolBus_Ambulance: a vehicle blocking the ambulance's lane in stages 3
// and 4. It drives in to p_PosStart in 3 s (the road at 1000) and slows
// the road to 400; then the child drags it up or down. Within 20 units of
// a drag limit it lets go, drives into the free lane above or below, off
// to p_PosStop in 6 s, and counts itself passed; the road runs at 1200.
// Only the first vehicle shows the hint hand, every 8 s until it passes.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_animation.h"

namespace game {

class STB_Loader;

class SchoolBus_Ambulance : public engine::Component, public engine::IUpdate, public engine::IMouseHandler {
 public:
  static constexpr float kDriveInSeconds = 3.0f;
  static constexpr float kDriveInRoadSpeed = 1000.0f;
  static constexpr float kSlowSpeed = 400.0f;
  static constexpr float kFastSpeed = 1200.0f;
  static constexpr float kBand = 20.0f;  ///< nearer than this to a limit lets go
  static constexpr float kLaneSeconds = 0.5f;
  static constexpr float kLeaveSeconds = 6.0f;
  static constexpr int kUpperOrder = -20;
  static constexpr int kLowerOrder = 20;
  static constexpr float kHintEvery = 8.0f;
  static constexpr float kHintAbove = 200.0f;
  static constexpr float kHintDown = 300.0f;
  static constexpr float kHintSeconds = 1.0f;
  static constexpr int kHintLoops = 3;

  engine::Ref<STB_Loader> p_sLoader;             ///< the scene's storyboard loader; may be empty
  engine::Ref<engine::GameObject> p_PosStart;    ///< where it stops in the lane
  engine::Ref<engine::GameObject> p_PosTop;      ///< the free lane above
  engine::Ref<engine::GameObject> p_PosBottom;   ///< the free lane below
  engine::Ref<engine::GameObject> p_PosTop2;     ///< upper drag limit
  engine::Ref<engine::GameObject> p_PosBottom2;  ///< lower drag limit
  engine::Ref<engine::GameObject> p_PosStop;     ///< where it drives off to
  engine::Ref<engine::GameObject> p_Hand;        ///< the hint hand

  bool m_IsDrag = false;
  bool m_TestStopDrag = true;  ///< drag refused
  bool m_IsHand = false;       ///< hints on
  float m_Timer = 0.0f;
  float DistanceY = 0.0f;  ///< vehicle minus pointer, y

  void Slowdown();
  void SpeedUp();
  void Pass(int layerValue);
  /// One vehicle passed: the next one comes, or the play is won.
  void CheckFinish();
  /// Shows the hand at `start` moving 300 down in `seconds`, three times.
  void MoveHand(engine::Vector3 start, float seconds);
  void SetfalseActive();

  void OnMouseDown() override;
  void OnMouseUp() override;

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<SchoolBus_Ambulance>& t);

 private:
  void Drag();
  void Hint();
  void SetRoadSpeed(float speed) const;

  engine::Ref<engine::SkeletonAnimation> m_skeleton;
};

}  // namespace game
