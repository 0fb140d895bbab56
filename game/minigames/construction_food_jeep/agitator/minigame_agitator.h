#pragma once

// MinigameAgitator: the manager of the concrete mixer's scene. Each deal
// puts two right and some wrong materials into the icon row; once both
// right ones are given (tapped or dropped on the truck) the truck pours,
// the tub fills and a new deal grows in. After the second pour the play
// ends with the finish of the current character: the camera moves to the
// house (OLKA), the hole (NUVIK) or, after the closing storyboard, the
// wall (MIREL), whose animation then fades into the decoration scene. A
// play without a finish object hands over to the decoration at once.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/foundation/enum_collection.h"

namespace engine {
class Transform;
}

namespace game {

class AudioHolder;
class BoxUtils;
class CharacterAgitator;
class Item;
class STB_Loader;
class SkeletonCreateRuntimeCar;
class TouchingIcon;

class MinigameAgitator : public engine::Component {
 public:
  /// Materials of one icon grow in or shrink away in this time.
  static constexpr float kScaleSeconds = 0.5f;
  /// The camera's move to the house or the hole.
  static constexpr float kCameraSeconds = 1.0f;
  /// Share of the finish animation after which its sound stops.
  static constexpr float kFinishSoundShare = 0.88f;

  /// The scene's manager, or null.
  static MinigameAgitator* Instance();

  engine::Ref<STB_Loader> p_sLoader;                                ///< closing storyboards; may be empty
  engine::Ref<engine::SkeletonComponent> p_skeAnimAgitator;         ///< the truck
  engine::Ref<SkeletonCreateRuntimeCar> p_skeletonRuntimeAgitator;  ///< builds the truck; may be empty
  engine::Ref<engine::SkeletonComponent> p_skeAnimThao;             ///< the tub
  engine::Ref<SkeletonCreateRuntimeCar> p_skeletonRuntimeThao;      ///< builds the tub
  engine::Ref<engine::GameObject> p_hole;                           ///< NUVIK's finish
  engine::Ref<engine::GameObject> p_wall;                           ///< MIREL's finish
  engine::Ref<engine::GameObject> p_house;                          ///< OLKA's finish
  engine::Ref<BoxUtils> p_boxAgitator;                              ///< drop box of the truck
  std::vector<engine::Ref<CharacterAgitator>> p_characters;         ///< the watching figures
  std::vector<engine::Ref<TouchingIcon>> p_icons;                   ///< the icon row
  std::vector<ITEM_TYPE> p_wrongItems;                              ///< kinds that do not belong
  std::vector<engine::Ref<Item>> p_templateItems;                   ///< every material of the scene
  engine::Ref<engine::GameObject> p_BgMirel;
  engine::Ref<engine::GameObject> p_BgNuvik;
  engine::Ref<engine::GameObject> p_BgOlka;
  engine::Ref<engine::GameObject> p_camera;       ///< moved by the finish
  engine::Ref<engine::Transform> p_wallPosition;  ///< camera x of each finish
  engine::Ref<engine::Transform> p_holePosition;
  engine::Ref<engine::Transform> p_housePosition;

  /// A pour or the finish runs, or the icons still grow back: the icons
  /// take no taps or drags.
  bool IsProcess() const { return m_isProcess; }
  void SetIsProcess(bool process) { m_isProcess = process; }
  /// Right materials still to give in the current deal.
  int NumItem() const { return m_numItem; }

  static bool CheckContainItem(ITEM_TYPE type, const std::vector<ITEM_TYPE>& items);

  /// A tapped material.
  void OnClickItemIcon(ITEM_TYPE type, TouchingIcon& icon);
  /// A material dropped inside the drop box.
  void OnDropItemIcon(ITEM_TYPE type, TouchingIcon& icon);
  /// Deals materials into the icons.
  void ShowItemMaterials();
  /// Pours when every right material of the deal is given.
  void CheckFinish();
  void ShowCharacter(CHARACTER_ENUM name);
  void SetAnimCharacterSupprice();
  void SetAnimCharacterIdle();
  void SetAnimCharacterHappy();
  void ScaleHideIcons();

  /// Holds the finish object on the first frame of `animName`.
  void SetupAnimFinishStart(const std::string& animName);
  /// Records the play, then the closing storyboard (when there is a
  /// loader) and the fade into the decoration scene.
  void LoadSceneDecor();
  void ChangeSceneDecor();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<MinigameAgitator>& t);

 private:
  void SetUp();
  /// Runs `change` on every figure shown.
  void ForActiveFigures(void (CharacterAgitator::*change)());
  void HookFinishObject();
  void OnTruckComplete();
  void StartFinish();
  /// OLKA and NUVIK: the camera moves to `position`, then `animation` plays.
  void FinishAt(const engine::Ref<engine::Transform>& position, const std::string& animation);
  /// MIREL: the closing storyboard, then the wall.
  void FinishWall();
  void PlayFinishAnimation(const std::string& animation);
  AudioHolder* FinishSound() const;
  /// Puts `item` into `icon`, in the icon's slot of its kind.
  static void PlaceInIcon(Item& item, TouchingIcon& icon);
  static void SetTimeScale(engine::SkeletonComponent* skeleton, float scale);

  engine::Ref<engine::GameObject> m_finishObject;
  engine::Ref<engine::SkeletonComponent> m_skeAnimFinish;
  engine::Ref<SkeletonCreateRuntimeCar> m_skeletonRuntimeFinish;
  int m_numItemRight = 2;
  int m_numItem = 0;
  std::string m_cacheAnimName;
  bool m_isProcess = false;
  /// The finish has begun: no more pours.
  bool m_finishing = false;
};

}  // namespace game
