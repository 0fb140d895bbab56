#pragma once

// Bots_Tank: a bot hanging under a balloon in the tank's sky. It flies in
// to its hover point and bobs there; a tap asks the tank to aim at it. A
// black bot whose balloon is shot falls at a constant speed to a random
// road height, lands (the manager then tests the win) and drifts off with
// the street, switching itself off out of view. Coloured bots cannot be
// brought down.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/foundation/enum_collection.h"

namespace game {

class Balloom;
class CameraUtils;
class Movement;
class SkeletonCreateRuntimeCar;

class Bots_Tank : public engine::Component,
                  public engine::IUpdate,
                  public engine::IFixedUpdate,
                  public engine::IPointerClickHandler {
 public:
  BOT_COLOR p_botColor = BOT_COLOR::BLUE;
  BOT_TYPE p_botType = BOT_TYPE::TYPE_1;
  engine::Ref<Movement> p_movement;                         ///< flies it to its hover point
  engine::Ref<Balloom> p_balloon;                           ///< its balloon
  engine::Ref<engine::SkeletonAnimation> p_skeAnim;         ///< its skeleton
  engine::Ref<SkeletonCreateRuntimeCar> p_skeletonRuntime;  ///< its run-time builder; optional
  float p_space = 200.0f;
  float p_maxPingPongSpeed = 0.0f;  ///< bobbing speed range, units per second
  float p_minPingPongSpeed = 0.0f;
  float p_maxPingPongHeight = 0.0f;  ///< bobbing height range, units
  float p_minPingPongHeight = 0.0f;
  float p_gravity = 9.8f;           ///< falling speed, units per second
  bool p_onGround = false;          ///< landed
  bool p_onHit = false;             ///< its balloon was shot: falling
  bool p_autoSortingOrder = false;  ///< sorting order from its height
  engine::Vector3 InitPosition{};   ///< hover position

  bool IsOnScreen() const { return m_OnScreen; }

  /// Its balloon is shot: it stops and will fall to a random road height.
  void HitAmmo();
  /// Plays `name` on its skeleton (or through its builder).
  void ChangeAnimBot(const std::string& name, bool loop);
  /// A random colour other than BLACK.
  void RandomeColor();
  /// Plays its colour's (a black bot: its type's) animation, looped.
  void SetAnimColor();
  /// TYPE_1 or TYPE_2.
  void RandomBotType();
  /// `names` without `name`, in order.
  static std::vector<std::string> RemoveElement(const std::vector<std::string>& names,
                                                const std::string& name);
  /// Sorting order from its height, for the skeleton and its balloon.
  void AutoSetLayer();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnPointerClick(engine::PointerEventData& e) override;

  static void Reflect(engine::TypeBuilder<Bots_Tank>& t);

 private:
  void Bob(float dt);
  void Fall(float dt);
  void Drift(float dt);
  void ApplyLayer(int order);

  float m_pingPongSpeed = 0.0f;
  float m_pingPongRange = 0.0f;
  float m_hitGroundY = 0.0f;
  bool m_OnScreen = false;
  bool m_motionUp = true;
  engine::Vector3 m_startPosition{};
  engine::Vector3 m_endPosition{};
  engine::Ref<CameraUtils> m_camUtils;
};

}  // namespace game
