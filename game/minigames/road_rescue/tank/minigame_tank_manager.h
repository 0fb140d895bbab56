#pragma once

// MinigameTankManager: the manager of the tank's scene. At its start the
// bots hang in the sky (those placed in the scene, else spawned ones), the
// street stands still while the tank drives in, the spoken hint plays and
// the current character takes its seat on the tank. A tap on a bot aims
// the cannon at its balloon: a black bot is shot at, a coloured one makes
// the cannon miss. The play is won once every black bot has landed.

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "game/minigames/kit/minigame_play_flow.h"

namespace engine {
class Transform;
}

namespace game {

class BoxUtils;
class Bots_Tank;
class CameraUtils;
class CharacterType;
class EnvironmentManager;
class STB_Loader;
class TankManager;

class MinigameTankManager : public engine::Component {
 public:
  static constexpr float kHandOverDelay = 1.0f;

  /// The scene's manager, or null.
  static MinigameTankManager* Instance();

  engine::Ref<CameraUtils> p_cameUtils;     ///< view size the landed bots leave
  engine::Ref<STB_Loader> p_sloader;        ///< the storyboard loader; optional
  engine::Ref<BoxUtils> p_spawnArena;       ///< hover area of coloured bots
  engine::Ref<BoxUtils> p_spawnBotArena;    ///< hover area of spawned black bots
  engine::Ref<BoxUtils> p_spawnBotArena_1;  ///< hover areas of the first four black bots placed in the scene
  engine::Ref<BoxUtils> p_spawnBotArena_2;
  engine::Ref<BoxUtils> p_spawnBotArena_3;
  engine::Ref<BoxUtils> p_spawnBotArena_4;
  engine::Ref<engine::Transform> p_spawnPosition;  ///< where spawned bots appear
  engine::Ref<engine::Transform> p_moveInBgPos;    ///< where the tank drives at the start
  engine::Ref<EnvironmentManager> p_enviroment;    ///< the street
  engine::Ref<TankManager> p_tank;                 ///< the tank
  engine::Ref<engine::GameObject> p_botTemplate;   ///< template of spawned bots
  float p_scrollSpeed = 20.0f;                     ///< landed bots drift left, units per second
  int p_numBotColor = 5;
  int P_numBotBlack = 5;
  float p_maxRoadHeight = 0.0f;  ///< range of heights where falling bots land
  float p_minRoadHeight = 0.0f;
  engine::Ref<engine::AudioSource> m_voiceTutorial;      ///< the spoken hint
  engine::Ref<engine::AudioSource> m_soundBg;            ///< the music
  std::vector<engine::Ref<Bots_Tank>> m_bots;            ///< placed in the scene, then every spawned bot
  std::vector<engine::Ref<CharacterType>> p_characters;  ///< the five figures
  bool p_spawnInstant = false;                           ///< bots appear at their hover point at once

  const std::vector<engine::Ref<Bots_Tank>>& Bots() const { return m_bots; }
  bool IsFinished() const { return m_finish.IsFinished(); }

  void OnClickBot(Bots_Tank& bot);
  /// Wins once every black bot has landed.
  void CheckFinish();
  float RandomHitGroundHeight() const;
  /// A random point of the area (z 0); the origin without one.
  engine::Vector3 RandomSpawnPosition(BoxUtils* arena) const;
  void SpawnBots(int numbot, BoxUtils* arena, bool isBlackBot);
  /// The same, one bot a frame.
  engine::Routine WaitSpawnBots(int numbot, engine::Ref<BoxUtils> arena, bool isBlackBot);
  /// Hover points of the bots placed in the scene.
  void SetPositionBots();
  /// Freezes the street and drives the tank in; the street resumes on arrival.
  void MoveTankIntoBackground();
  /// Seats the current character on the tank's last bone.
  void SetCharacterOnTank();
  void ChangeSceneDecor();
  void LoadSceneSTBFinal();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<MinigameTankManager>& t);

 private:
  void SpawnBot(BoxUtils* arena, bool isBlackBot);
  void SeatOn(engine::GameObject& figure);
  void EndHint();

  engine::RoutineHandle m_SetCharRoutine;
  MinigameFinish m_finish;
};

}  // namespace game
