#pragma once

// MinigameGarbageTruck: the manager of the garbage truck's scene. It keeps
// the scene to one manager, uncovers the scene and holds the play's one
// win, which records the play and fades into the storyboard scene (the
// scene has no storyboard loader); the play itself runs in the truck, its
// road, the bots, the bin and the arm.

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"
#include "game/minigames/kit/minigame_play_flow.h"

namespace game {

class MinigameGarbageTruck : public engine::Component {
 public:
  /// The scene's manager, or null.
  static MinigameGarbageTruck* Instance();

  /// The win, once per visit.
  void Finish();
  bool IsFinished() const { return m_finish.IsFinished(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<MinigameGarbageTruck>& t);

 private:
  MinigameFinish m_finish;
};

}  // namespace game
