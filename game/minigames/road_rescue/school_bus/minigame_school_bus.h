#pragma once

// MinigameSchoolBus: the manager of the school bus's scene. It keeps the
// scene to one manager, clears the runners' run-back request left over
// from an earlier visit, uncovers the scene and holds the play's one win;
// the play itself runs in the bus and the bots.

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"
#include "game/minigames/kit/minigame_play_flow.h"

namespace game {

class MinigameSchoolBus : public engine::Component {
 public:
  /// The scene's manager, or null.
  static MinigameSchoolBus* Instane();

  /// The win, once per visit.
  void Finish(STB_Loader* loader);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<MinigameSchoolBus>& t);

 private:
  MinigameFinish m_finish;
};

}  // namespace game
