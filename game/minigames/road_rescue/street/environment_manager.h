#pragma once

// EnvironmentManager: the scrolling street of the scene. It scrolls the
// painted line and freezes or resumes it together with every spawner; a
// spawner that has not started yet when the street freezes pauses as soon
// as it has taken over its items, and a street frozen before its own
// start stays frozen.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace game {

class AnimatedTexture;
class CameraUtils;
class ObjectSpawner;

class EnvironmentManager : public engine::Component {
 public:
  /// The scene's street, or null.
  static EnvironmentManager* Instance();

  engine::Ref<CameraUtils> p_camUtils;                 ///< measures the view the items leave
  engine::Ref<AnimatedTexture> p_streetLine;           ///< the scrolling road line
  float p_scrollSpeed = 0.0f;                          ///< texture units per second along x
  std::vector<engine::Ref<ObjectSpawner>> p_spawners;  ///< the rows of roadside objects

  void Freeze();
  void Resume();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<EnvironmentManager>& t);

 private:
  void ScrollLine(float speed);

  bool m_frozen = false;
};

}  // namespace game
