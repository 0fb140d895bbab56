#pragma once

// MinigameExcavator: the manager of the excavator's scene. Each rock holds
// one trapped character. The excavator drives in; a tap on a rock (a press
// and release on it without sliding away) sends it there; the rock's own
// second excavator digs, the camera zooms on the freed character, who
// stands up and walks out while the camera widens again, and the rock is
// cleared. Taps are ignored while any of that runs. Every trapped
// character gone wins the play.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/enum_collection.h"
#include "game/minigames/kit/minigame_play_flow.h"

namespace engine {
class Transform;
}

namespace game {

class CameraUtils;
class CharacterExcavator;
class Excavator;
class STB_Loader;
class Stone;

class MinigameExcavator : public engine::Component, public engine::IUpdate {
 public:
  static constexpr float kDriveInSpeed = 800.0f;
  static constexpr float kToStoneSpeed = 200.0f;
  static constexpr float kSlideTolerance = 5.0f;  ///< a press that slides further is no tap

  /// The scene's manager, or null.
  static MinigameExcavator* Instance();

  bool IsProcessing = false;  ///< a drive, dig or rescue runs; taps are ignored
  engine::Ref<STB_Loader> p_sLoader;
  engine::Ref<Excavator> p_mainExcavator;
  std::vector<engine::Ref<Stone>> p_stones;
  std::vector<engine::Ref<CharacterExcavator>> p_mainCharacters;  ///< trapped, one per rock
  std::vector<engine::Ref<CharacterExcavator>> p_subCharacters;   ///< standing figures
  engine::Ref<CameraUtils> p_camUtils;
  float p_zoomInOrthSize = 500.0f;  ///< zoomed size for a 4:3 screen; adapted at the start
  engine::Ref<engine::Transform> stopPoint;

  bool IsFinished() const { return m_finish.IsFinished(); }
  Stone* PressedStone() const { return m_stone.get(); }

  /// The open rock hit at the point with the smallest id; null when none.
  Stone* CheckHitStone(engine::Vector3 mousePos) const;
  void OnUp(engine::Vector3 mousePos);
  void ProcessMouseUp(Stone& stone);
  void DiggingStoneUp(Stone& stone);
  void DiggingStoneLeft(Stone& stone);
  void DiggingStoneRight(Stone& stone);
  void ZoomInCamera(Stone& stone, CharacterExcavator* mainChar, CharacterExcavator* subChar, PIVOT pivot);
  void SetDestination(Stone& stone, CharacterExcavator& character);
  void FinishDigging(Excavator& subExcavator, Excavator& subExcavatorStone);
  CharacterExcavator* FindCharacter(CHARACTER_ENUM name) const;
  void CheckFinish();
  void Init();
  void MoveMainExcavator();
  void ChangeScene();
  void LoadSceneSTBFinal();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<MinigameExcavator>& t);

 private:
  void Dig(Stone& stone, PIVOT pivot, bool hideMainFirst);
  void PlaceTrapped(Stone& stone, CharacterExcavator& character);

  engine::Ref<Stone> m_stone;
  engine::Vector3 m_startDragPosition{};
  MinigameFinish m_finish;
};

}  // namespace game
