#pragma once

// GameManagerAmbulance: the manager of the ambulance's scene. At the start
// it lays the play out: the injured character (whichever figure
// p_IndexPimble names, always set up as Olka) goes under p_Parent with its
// shadow; one of the two other figures, drawn at random, waits at the
// roadside with the two bots, the three in the three slots in random
// order, and only the waiting character's slot stops the ambulance; the
// bots idle with animations 5 and 6 in random order. The play is won when
// the second blocking vehicle has passed (SchoolBus_Ambulance).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/enum_collection.h"
#include "game/minigames/kit/minigame_play_flow.h"
#include "game/minigames/road_rescue/ambulance/bots_ambulance.h"
#include "game/minigames/road_rescue/two_tile_road/shadow_garbage.h"

namespace game {

class GameManagerAmbulance : public engine::Component {
 public:
  static constexpr int kOtherCars = 2;
  static constexpr int kFirstIdle = 5;  ///< the bots' idles: animations 5 and 6 (from 1)

  /// The scene's manager, or null.
  static GameManagerAmbulance* Instance();
  /// Blocking vehicles still to pass before the win.
  static int& ST_CountOtherCar();

  std::vector<engine::Ref<engine::GameObject>> p_ListPimble;  ///< the character figures
  std::vector<engine::Ref<engine::GameObject>> p_Position;    ///< the three roadside slots
  engine::Ref<engine::GameObject> p_Bot1;
  engine::Ref<engine::GameObject> p_Bot2;
  engine::Ref<engine::GameObject> p_Parent;   ///< where the injured character lies
  int p_IndexPimble = 0;                      ///< the injured character in p_ListPimble
  engine::Ref<ShadowGarBage> p_ShadownClass;  ///< the injured character's shadow

  std::vector<engine::Ref<engine::GameObject>> m_ListPimbleAndBots;  ///< waiting character, bot 1, bot 2
  std::vector<int> m_ListRandom;                                     ///< the slots' order
  engine::Ref<engine::GameObject> m_Pimble1;                         ///< the waiting character
  engine::Ref<engine::GameObject> m_Pimble2;                         ///< the injured character

  /// Prepares `figure` as `character` lying injured.
  void SetPimble(engine::GameObject* figure, CHARACTER_ENUM character);
  static int GetPimble(CHARACTER_ENUM character);
  /// The win, once per visit.
  void Finish(STB_Loader* loader);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<GameManagerAmbulance>& t);

 private:
  void PlaceInjured();
  void PlaceRoadside();

  engine::Ref<Bots_Ambulance> m_Bot1_AmbulanceClass;
  engine::Ref<Bots_Ambulance> m_Bot2_AmbulanceClass;
  MinigameFinish m_finish;
};

}  // namespace game
