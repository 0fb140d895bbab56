#pragma once

// Movement: a general mover for objects that are not characters. It walks
// its object to a point or along waypoints (straight, or blended each frame
// linearly or spherically), chases another object, or, in auto mode,
// drifts in a fixed direction for ever, optionally switching the object
// off once it leaves a box.

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/named_enum.h"

// The mover's own directions (not the game-wide DIRECTION, whose members
// run in another order) and its kinds of move.
PIMBLE_NAMED_ENUM(game::MovementEnums, DIRECTION, (Up, 0), (RIGHT, 1), (LEFT, 2), (DOWN, 3));
PIMBLE_NAMED_ENUM(game::MovementEnums, MOVE_TYPE, (NORMAL, 0), (LERP, 1), (SLERP, 2), (CHASE, 3));

namespace engine {
class Transform;
}

namespace game {

class Movement : public engine::Component, public engine::IUpdate {
 public:
  using DIRECTION = MovementEnums::DIRECTION;
  using MOVE_TYPE = MovementEnums::MOVE_TYPE;

  static constexpr float defaultSpeed = 200.0f;
  static constexpr float defaultChaseDistance = 25.0f;
  static constexpr float defaultMoveDistance = 5.0f;

  /// Invoked when a move or chase arrives.
  std::function<void()> m_callback;
  float chaseDistance = defaultChaseDistance;  ///< a chase stops within this distance
  float moveDistance = defaultMoveDistance;    ///< a point counts as reached within this distance
  float p_speed = defaultSpeed;                ///< units per second; blend rate per second for LERP, SLERP
  DIRECTION p_moveDir = DIRECTION::RIGHT;      ///< drift direction of the auto mode
  bool p_autoMode = false;                     ///< drift instead of moving to destinations
  bool debugMoveTime = false;                  ///< log the duration of each finished move

  /// Moves straight to `position`; drops any remaining waypoints.
  void SetDestination(engine::Vector3 position, std::function<void()> callback);
  /// The same to where `destination` is now; nothing for a null transform.
  void SetDestination(engine::Transform* destination, std::function<void()> callback);
  void SetDestination(engine::Vector3 position, MOVE_TYPE type, std::function<void()> callback);
  void SetDestination(engine::Transform* destination, MOVE_TYPE type, std::function<void()> callback);
  /// Moves through where the listed transforms are now, in order, keeping
  /// the move type. Null entries are skipped; with no point left the move
  /// ends where the object stands, on the next frame.
  void SetDestination(const std::vector<engine::Transform*>& ListDes, std::function<void()> callback);
  void SetDestination(const std::vector<engine::Transform*>& ListDes, MOVE_TYPE type,
                      std::function<void()> callback);
  /// Follows `target` until within chaseDistance of it; a target destroyed
  /// on the way ends the chase without the callback.
  void SetTarget(engine::Transform* target, std::function<void()> callback);
  /// The box outside which the auto drift switches the object off.
  void SetBound(float topBound, float downBound, float leftBound, float rightBound);
  void Stop();
  /// Halts, keeping type, destination and waypoints for Resume.
  void Pause();
  void Resume();

  bool IsMoving() const { return m_IsMoving; }
  MOVE_TYPE MoveType() const { return m_moveType; }
  /// One step of the current move toward the destination.
  void Move();

  void Update() override;

  static void Reflect(engine::TypeBuilder<Movement>& t);

 private:
  void Drift();
  void Chase();
  void Arrive();
  void StartQueue(const std::vector<engine::Transform*>& ListDes);

  bool m_IsMoving = false;
  float moveTime = 0.0f;
  engine::Ref<engine::Transform> targetFollow;
  engine::Vector3 m_destination{};
  std::deque<engine::Vector3> m_queueDes;
  MOVE_TYPE m_moveType = MOVE_TYPE::NORMAL;
  bool useBound = false;
  float top = 0.0f;
  float down = 0.0f;
  float left = 0.0f;
  float right = 0.0f;
};

}  // namespace game
