#pragma once

// PuzzleController_Skeleton: the drag-and-drop assembly of one vehicle.
// The child presses a scattered piece, drags it (it grows towards full size
// as it is lifted towards the outlines) and lets go over an outline: a
// piece of this vehicle over an empty outline of its type snaps in with a
// small bounce; over an outline of another type, or a piece of another
// vehicle over any outline, it shakes and flies back with a wrong-answer
// sound; over nothing (or over a filled outline of its type) it flies back
// silently. Input is closed from the drop until the piece has settled.
// After a few idle seconds a random piece of the vehicle jiggles as a hint,
// but never while a piece is held. Once every outline is filled the play
// is recorded and, after a delay, the vehicle's minigame is loaded (once).

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/sequence.h"
#include "game/foundation/enum_collection.h"
#include "game/journey/line_part_info.h"
#include "game/journey/part_info.h"
#include "game/journey/vehicle_bone_maker.h"

namespace game {

class PuzzleController_Skeleton : public engine::Component, public engine::IUpdate {
 public:
  static constexpr std::int32_t kPickedLayerRaise = 100;
  static constexpr float kReturnMoveSeconds = 0.3f;
  static constexpr float kReturnScaleSeconds = 0.2f;
  static constexpr float kSnapSeconds = 0.1f;
  static constexpr float kSnapBounce = 1.25f;
  static constexpr float kCheckFinishDelay = 0.3f;
  static constexpr float kShakeAngle = 20.0f;
  static constexpr float kShakeSeconds = 0.05f;
  static constexpr int kShakeLoops = 7;
  static constexpr float kJiggleDistance = 4.0f;
  static constexpr float kJiggleSeconds = 0.03f;
  static constexpr int kJiggleLoops = 27;
  static constexpr float kFinishSeconds = 0.6f;
  static constexpr float kFinishGrow = 1.3f;
  static constexpr float kFinishCarDrop = 250.0f;
  static constexpr float kFinishPartsDrop = 500.0f;

  CAR_TYPE p_carType = CAR_TYPE::POLICE_CAR;              ///< the template's vehicle
  engine::Ref<VehicleBoneMaker> p_assemblySkeleton;       ///< piece definitions (finish scale, angle)
  engine::Ref<engine::GameObject> p_rootParts;            ///< root of the scattered pieces
  engine::Ref<engine::GameObject> p_rootActiveParts;      ///< root of the vehicle made of pieces
  engine::Ref<engine::GameObject> p_carSkeleton;          ///< the whole vehicle shown at the finish
  engine::Ref<engine::GameObject> p_effect;               ///< the template's finish effect
  std::vector<engine::Ref<PartInfo>> p_carParts;          ///< pieces not yet placed, distractors included
  std::vector<engine::Ref<LinePartInfo>> p_carLineParts;  ///< the outlines
  float p_beginScaleY = 0.0f;                             ///< world y where a lifted piece starts growing
  float p_fullScaleY = 0.0f;                              ///< world y where it reaches scale 1
  float p_timeDelayChangeScene = 0.0f;                    ///< seconds from the finish to the minigame
  float p_timeDelayVibrate = 3.0f;                        ///< idle seconds before a hint jiggle
  bool p_autoFindTarget = true;                           ///< a pick takes p_fullScaleY from its outline
  int p_numCarLine = 0;                                   ///< outlines still open
  float p_runtime = 0.0f;                                 ///< the hint countdown

  engine::Ref<PartInfo> m_part;         ///< the piece held
  engine::Ref<PartInfo> m_vibratePart;  ///< the piece jiggling
  engine::Vector3 m_MousePos;           ///< world pointer of the press, z 0
  engine::Vector3 m_originPos;          ///< held piece's world position at the pick
  engine::Vector3 m_originScale;        ///< held piece's local scale at the pick
  engine::Vector3 m_originRotation;     ///< held piece's local angles at the pick
  bool m_isClickable = true;            ///< input and hint countdown run
  bool m_isMouseDown = false;           ///< a press that started while clickable is held
  bool m_isPlayingAnim = false;         ///< a hint jiggle runs
  bool m_isFinish = false;              ///< the minigame load has been started

  void PickCarPart(engine::Vector3 point);
  void ScaleCarPart();
  void DropCarPart(engine::Vector3 point);
  /// The snap into the outline; `callback` runs 0.3 s after it settled.
  void ShowCarPart(PartInfo& piece, LinePartInfo& outline, std::function<void()> callback);
  void ReturnPosition(PartInfo& piece, std::function<void()> callback);
  void ShakePartAndReturn(PartInfo& piece, std::function<void()> callback);
  /// Records the held piece's pose at the pick.
  void SaveValue(engine::GameObject& piece);
  /// Shows the remaining pieces of every outline still open.
  void ContinueShowCarPart();
  /// Once every outline is filled: records the play and changes scene.
  void CheckFinsish();
  void ChangeScene();
  void LoadSceneMinigame();
  /// A random active piece of this vehicle still to place; null when none.
  PartInfo* RandomChooseActivePart();
  void VibratePart(PartInfo& piece, std::function<void()> callback);
  void ResetVibrateTime();
  /// The finish show: the whole vehicle replaces its pieces and sinks.
  void ShowFinish();

  // For scene data.
  void HideLinePart(PART_TYPE type);
  void ActiveCar();
  void ResetPart();
  void SetAutoMode(CAR_TYPE car);
  void ChangeSceneDecor();
  void LoadSceneSTBFinal();

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<PuzzleController_Skeleton>& t);

 private:
  static engine::Vector3 PointerWorld();
  void FollowPointer();
  bool IsShownInOutline(const PartInfo& piece) const;

  engine::tween::Sequence m_vibrateSequence;
};

}  // namespace game
