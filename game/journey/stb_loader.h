#pragma once

// STB_Loader: plays the closing storyboard of the current vehicle and
// character in place of a minigame, then runs the minigame's action. In
// "PimbleCar_STB_Final" it plays at the first frame and fades into the
// decoration scene when the storyboard has ended.

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"

namespace game {

class STB_Final;

class STB_Loader : public engine::Component {
 public:
  engine::Ref<STB_Final> P_final;                               ///< the storyboard to play; picked when unset
  engine::Ref<engine::GameObject> p_minigame;                   ///< hidden while the storyboard plays
  std::vector<engine::Ref<engine::GameObject>> p_stbTemplates;  ///< the scene's closing storyboards
  bool p_autoPlay = false;  ///< play at the first frame, then change to the decoration scene

  /// Plays the closing storyboard now and runs `OnPlayFinish` when it has
  /// ended, or at once when there is none. No NEXT is offered either way.
  void PlayFinal(std::function<void()> OnPlayFinish, bool showSkipBtn);
  /// The same after `delayTime` seconds of game time; dies with the loader.
  void PlayFinal(float delayTime, std::function<void()> OnPlayFinish);
  /// Picks the storyboard of the current vehicle and character.
  void LoadSTB();
  /// Fades into the decoration scene.
  void LoadSceneDecor();

  void Start() override;

  static void Reflect(engine::TypeBuilder<STB_Loader>& t);

 private:
  engine::Routine FadeAfterUncover();
};

}  // namespace game
