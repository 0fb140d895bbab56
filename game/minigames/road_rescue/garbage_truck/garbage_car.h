#pragma once

// Garbage_Car: the garbage truck. It stands in place while its road
// scrolls; a trigger entering its stop box (anything but a flung bot)
// stops the road. Two skeletons take turns: the driving one (running and
// idling, with the engine sounds) and the main one with the arm's lift
// and dump. Its bone spawner's last bone is the arm's end, equipped at
// the start with the arm box, a kinematic body and the lift sequence.
// After the bin tap it drives toward the bin, stops beside it while the
// arm works and drives on afterwards.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/sequence.h"
#include "game/minigames/road_rescue/two_tile_road/road_vehicle.h"
#include "game/presentation/bone_spawner.h"
#include "game/presentation/object_trigger_2d.h"
#include "game/presentation/play_audio_car.h"

namespace game {

class TriggerDompGarbage;

class Garbage_Car : public engine::Component, public engine::ITriggerHandler2D, public RoadVehicle {
 public:
  static constexpr const char* p_NameBotFly = "BotFly";  ///< a released bot; the truck ignores it
  static constexpr int kFirstGroupBots = 3;
  static constexpr int kLaterGroupBots = 2;
  static constexpr float kArmBoxWidth = 50.0f;
  static constexpr float kArmBoxHeight = 100.0f;
  static constexpr float kArmBoxDrop =
      -90.0f;  ///< the arm box's offset below the arm end until the arm is down

  /// The scene's truck, or null.
  static Garbage_Car* ST_Instance();
  /// The arm's box, made when the arm is equipped.
  static engine::Ref<engine::BoxCollider2D>& ST_Box2D();
  /// A trigger has entered the truck.
  static bool& ST_ColiD();
  /// An item's animation stopped the truck (set by the items; nothing reads it).
  static bool& ST_CarStop();

  int p_CountBotsActive = kFirstGroupBots;  ///< bots still to fling before the road runs on
  int p_Item = 1;                           ///< the item-group counter
  engine::Ref<engine::SkeletonAnimation> p_skeAnimSubTrashCar;          ///< the driving skeleton
  engine::Ref<engine::SkeletonAnimation> p_SkeletoneAnimation_Garbage;  ///< the main skeleton (the arm)
  engine::Ref<ObjectTrigger2D> p_triggerZone;                           ///< its exit starts the lift
  std::vector<engine::Ref<engine::GameObject>> p_ListItem;              ///< the item groups shown later

  /// At the end of the frame: the driving skeleton plays `_Name`, the main one is switched off.
  void ChangeAnimSubGarbage(const std::string& _Name, bool _Loop);
  /// At the end of the frame: the main skeleton plays `_Name`, the driving one is hidden.
  void ChangeAnimGarbage(const std::string& _Name, bool _Loop);
  /// Drives to world x `_PositionX` in `Speed` seconds, replacing an earlier drive.
  void MoveCarGarbage(float _PositionX, float Speed);
  /// Idles and pauses the drive.
  void StopCarGarBage();
  /// Runs and resumes the drive.
  void PlayCarGarBage();
  /// The item-group counter becomes `_Index`; group `_Index` - 2 is shown.
  void SetActiveItem(int _Index);
  /// A bot has been flung: counts it and runs the road on after a group.
  void CountFlungBot();
  /// Equips the arm's end.
  void SetBoneChild(engine::GameObject* armEnd);
  BoneSpawner* GetBoneSpawner();
  /// The arm's lift, once equipped.
  TriggerDompGarbage* Arm() const { return m_arm.get(); }

  void RoadRun() override;
  void RoadIdle() override;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* /*other*/) override {}

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<Garbage_Car>& t);

 private:
  bool HeldAtBin() const;
  engine::Routine SubAnimationAtEndOfFrame(std::string name, bool loop);
  engine::Routine MainAnimationAtEndOfFrame(std::string name, bool loop);

  engine::Ref<PlayAudioCar> m_PlayAudio;
  engine::Ref<BoneSpawner> m_BoneSpawner;
  engine::Ref<TriggerDompGarbage> m_arm;
  engine::tween::Sequence m_SequenceCar;
};

}  // namespace game
