#pragma once

// MinigameJeep: the manager of the jeep's scene. It keeps the scene to one
// manager and uncovers the scene at its start; the play itself, from the
// first press to the win at the finish marker, runs in JeepCarControl, and
// there is no start delay.

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"

namespace game {

class MinigameJeep : public engine::Component {
 public:
  /// The scene's manager, or null.
  static MinigameJeep* Instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<MinigameJeep>& t);
};

}  // namespace game
