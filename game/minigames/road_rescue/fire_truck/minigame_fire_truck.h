#pragma once

// MinigameFireTruck: the manager of the fire-truck scene. Its set-up puts
// the characters on the house front (the large balconies first, keeping
// the scene's pose there; the others wait scared on small ones), the fires
// on small balconies and pool bots on the small balconies left. Every
// character and fire counts in NumPimble; each spray lowers it, and when
// the last spray ends the play is won: music off, then 1.2 s later the
// play is recorded and the closing storyboard loads the decoration scene.

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "game/minigames/kit/minigame_play_flow.h"
#include "game/minigames/road_rescue/balcony/balcony.h"
#include "game/minigames/road_rescue/balcony/bot_creator.h"

namespace game {

class CharacterFireTruck;
class FireTruck;
class STB_Loader;

class MinigameFireTruck : public engine::Component {
 public:
  static constexpr float kWinDelay = 1.2f;  ///< seconds from the last spray's end to the hand-over

  bool IsWatering = false;  ///< a spray runs; taps wait
  int NumPimble = 0;        ///< characters and fires still to spray

  engine::Ref<BotCreator> p_botCreator;                       ///< pool of bots for the small balconies
  engine::Ref<STB_Loader> p_sLoader;                          ///< closing storyboards; may be empty
  engine::Ref<FireTruck> p_fireTruck;                         ///< the truck
  std::vector<engine::Ref<engine::GameObject>> p_fires;       ///< fires put on small balconies
  std::vector<engine::Ref<CharacterFireTruck>> p_characters;  ///< the scene's character figures
  std::vector<engine::Ref<Balcony>> p_balconys;               ///< every balcony of the house
  engine::Ref<engine::AudioSource> p_soundBG;                 ///< background music, stopped at the win

  /// The scene's manager, or null.
  static MinigameFireTruck* Instance();

  /// Starts the win once nothing is left to spray.
  void CheckFinish();
  bool IsFinished() const { return m_finish.IsFinished(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<MinigameFireTruck>& t);

 private:
  engine::Routine SetUp();
  void PlaceBots(const std::vector<engine::Ref<Balcony>>& balconies);

  MinigameFinish m_finish;
  bool m_celebrating = false;
};

}  // namespace game
