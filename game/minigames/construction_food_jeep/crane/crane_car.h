#pragma once

// CraneCar: the crane and the play of its scene. Every frame a waypoint
// machine runs over the stop list: from home (stop 0) the crane drives
// forward (fast left of the speed mark), halts at the first unserved stop
// and waits for the tap on the item there; the lift shows the lifting
// skeleton, whose hook catches the item, and the crane carries it back home
// (stops 1 and 3) or on to the last stop (stop 5), where the win hands over
// to the closing storyboard. Served stops are passed without a halt. Coming
// home after a lift shows the figures of the next item. Between stop 1
// (stop 3 after the second item) and stop 5 the camera follows.
//
// Stop indices are clamped to the list and a stop without TestPosition
// counts as complete, so a short or unmarked list cannot stall or overrun.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/static_state.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/minigames/kit/minigame_play_flow.h"
#include "game/presentation/play_audio_car.h"

namespace game {

class BoneSpawner;
class Hook;
class STB_Loader;

class CraneCar : public engine::Component, public engine::IUpdate {
 public:
  static constexpr float kSpeedFast = 1700.0f;         ///< forward, left of the speed mark
  static constexpr float kSpeed = 550.0f;              ///< everywhere else
  static constexpr float kStopAnimDistance = 300.0f;   ///< "Stop" starts this far before an unserved stop
  static constexpr float kPosition0MovedX = -1114.0f;  ///< where p_Position0 goes at stop 3
  static constexpr float kFigureDelay = 0.3f;          ///< after a lift, until the figure reacts
  static constexpr int kTansuSortingOrder = 10;        ///< TANSU in front once her bell is lifted

  /// The stop the crane heads for or stands at.
  static inline engine::Static<int> ST_Index{0};
  /// Clear while the crane stands at an unserved stop: only then the item
  /// there takes a tap.
  static inline engine::Static<bool> ST_TestSTop{true};
  /// The crane is driving.
  static inline engine::Static<bool> ST_Run{false};

  engine::Ref<STB_Loader> p_sLoader;                            ///< the storyboard loader; may be empty
  engine::Ref<engine::SkeletonAnimation> p_skeAnimSubCrane;     ///< the driving crane
  std::vector<engine::Ref<engine::GameObject>> P_ListPosition;  ///< the stops in driving order
  std::vector<engine::Ref<engine::GameObject>> p_ListItem1;     ///< figures of the stop-1 item (run time)
  std::vector<engine::Ref<engine::GameObject>> p_ListItem2;     ///< figures of the stop-3 item (run time)
  std::vector<engine::Ref<engine::GameObject>> p_ListItem3;     ///< figures of the stop-5 item (run time)
  std::vector<engine::Ref<engine::GameObject>> p_ListItem;      ///< the tappable items
  engine::Ref<engine::GameObject> p_Mirel;                      ///< figure of an item without PositionItem
  engine::Ref<engine::GameObject> p_Drek;                       ///< DREK's figure (DrekAndBoughs_Crane)
  engine::Ref<engine::GameObject> p_Tansu;                      ///< TANSU's figure (DrekAndBoughs_Crane)
  engine::Ref<engine::GameObject> p_Position0;                  ///< moved left when the crane reaches stop 3
  engine::Ref<engine::GameObject> p_SetPositionSetSeedCar;      ///< the speed mark
  engine::Ref<engine::Camera> p_MainCamera;  ///< put on the storyboard at the win; may be empty
  float p_Speed = kSpeed;                    ///< current speed, units per second (recomputed every frame)
  int p_IsActiveItem = 0;                    ///< how many item groups have been shown

  /// The item whose tap started the current lift.
  engine::GameObject* HoldingObject() const { return m_holding.get(); }
  void SetHoldingObject(engine::GameObject* item) { m_holding = engine::Ref<engine::GameObject>(item); }
  /// The hook built at the start; null without a bone to hang it on.
  Hook* ObjectHook() const { return m_hook.get(); }
  /// The crane's bone spawner, or null.
  BoneSpawner* GetBoneSpawner();

  /// At the end of the frame: the lifting crane shown, playing `name`.
  void ChangeAnimCrane(const std::string& name, bool loop);
  /// At the end of the frame: the driving crane shown, playing `name`,
  /// with its engine sound.
  void ChangeAnimSubCrane(const std::string& name, bool loop);
  /// Hangs the hook (a trigger box on a kinematic body) under the bone.
  void AddBoneChild(engine::GameObject* boneParent);
  /// Sorts the figures of the items into the groups of their stops.
  void InitItem();
  /// InitItem, then only the first item's figures stay shown.
  void SetInitItem();
  /// Sets every listed object active or inactive.
  static void ActiveListItems(const std::vector<engine::Ref<engine::GameObject>>& items, bool value);
  /// Loads the decoration scene directly.
  void ChangeScene();
  /// Fades into the storyboard scene.
  void LoadSceneSTBFinal();

  /// Whether the win ran.
  bool IsFinished() const { return m_IsLoadingScene; }
  /// Whether the stop at `index` (clamped) needs no more work.
  bool IsStopComplete(int index) const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<CraneCar>& t);

 private:
  engine::GameObject* Stop(int index) const;
  float StopX(int index) const;
  float X() const;
  void HangHook();
  void FollowCamera(float x);
  void AtHome();
  void Drive();
  void Approach();
  void Arrive();
  void ArriveUnserved(int index);
  void ArriveHome();
  void OnLiftComplete();
  void CompleteStop();
  void Finish();
  void Defer(std::function<void()> action);

  engine::Ref<engine::SkeletonAnimation> m_skeAnimCrane;  // the lifting crane
  engine::Ref<PlayAudioCar> m_PlayAudio;
  engine::Ref<BoneSpawner> m_BoneSpawner;
  engine::Ref<Hook> m_hook;
  engine::Ref<engine::GameObject> m_holding;
  bool m_Next = true;              // forward; false: back home
  bool m_IsChangeAnimStop = true;  // "Stop" may still start for the stop ahead
  float m_DistanceCamera = 0.0f;   // camera x minus stop 1's x
  int m_positionStopCar = 0;       // home
  int m_positionStopCamara = 1;    // beyond this stop the camera follows
  std::string m_NameAnimActive;    // lifting crane's animation at its last completion
  engine::Vector3 m_PositionCamera;
  engine::Vector3 m_Position0_New;
  engine::Vector3 m_PosCam{0.0f, 0.0f, -10.0f};
  bool m_IsLoadingScene = false;
  MinigameFinish m_finish;
};

}  // namespace game
