/*
 * Moves an object a step per frame toward a stored goal. The SetDestination and SetTarget calls
 * just record the goal, the kind of move and the callback and raise m_IsMoving; Update does the
 * moving afterwards, through Move or Chase, until the goal is near enough. Waypoints wait in
 * m_queueDes and become m_destination one at a time. Reaching the last point or the chased target
 * lowers m_IsMoving before the callback runs, so the callback can start another move. Auto mode
 * ignores this state and drifts.
 */
#include "game/minigames/kit/movement.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/minigames/kit/vector_steps.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Movement);

void Movement::Reflect(engine::TypeBuilder<Movement>& t) {
  t.Field("chaseDistance", &Movement::chaseDistance, "a chase stops within this distance of the target")
      .Field("moveDistance", &Movement::moveDistance, "a point counts as reached within this distance")
      .Field("p_speed", &Movement::p_speed, "units per second; blend rate per second for LERP and SLERP")
      .Field("p_moveDir", &Movement::p_moveDir, "drift direction of the auto mode")
      .Field("p_autoMode", &Movement::p_autoMode, "drift for ever instead of moving to destinations")
      .Field("debugMoveTime", &Movement::debugMoveTime, "log the duration of each finished move")
      .Method("Stop", &Movement::Stop)
      .Method("Pause", &Movement::Pause)
      .Method("Resume", &Movement::Resume);
}

// The other point and transform overloads end up here. Old waypoints are cleared because Update
// would otherwise carry on to them after this point.
void Movement::SetDestination(engine::Vector3 position, std::function<void()> callback) {
  m_IsMoving = true;
  m_queueDes.clear();
  m_destination = position;
  m_callback = std::move(callback);
  m_moveType = MOVE_TYPE::NORMAL;
}

void Movement::SetDestination(engine::Transform* destination, std::function<void()> callback) {
  if (destination == nullptr) return;
  SetDestination(destination->position(), std::move(callback));
}

void Movement::SetDestination(engine::Vector3 position, MOVE_TYPE type, std::function<void()> callback) {
  SetDestination(position, std::move(callback));
  // Must follow the call above, which puts the type back to NORMAL.
  m_moveType = type;
}

void Movement::SetDestination(engine::Transform* destination, MOVE_TYPE type,
                              std::function<void()> callback) {
  if (destination == nullptr) return;
  SetDestination(destination->position(), type, std::move(callback));
}

// Positions are copied now, so a waypoint that moves or is destroyed later does not alter the
// path. With points A, B and C, A becomes m_destination and the queue keeps B and C.
void Movement::StartQueue(const std::vector<engine::Transform*>& ListDes) {
  m_queueDes.clear();
  for (const engine::Transform* des : ListDes) {
    if (des != nullptr) m_queueDes.push_back(des->position());
  }
  m_IsMoving = true;
  // No point to go to: the move ends where the object stands.
  if (m_queueDes.empty()) {
    m_destination = transform()->position();
    return;
  }
  m_destination = m_queueDes.front();
  m_queueDes.pop_front();
}

void Movement::SetDestination(const std::vector<engine::Transform*>& ListDes,
                              std::function<void()> callback) {
  StartQueue(ListDes);
  m_callback = std::move(callback);
}

void Movement::SetDestination(const std::vector<engine::Transform*>& ListDes, MOVE_TYPE type,
                              std::function<void()> callback) {
  SetDestination(ListDes, std::move(callback));
  m_moveType = type;
}

void Movement::SetTarget(engine::Transform* target, std::function<void()> callback) {
  targetFollow = target;
  m_callback = std::move(callback);
  m_IsMoving = true;
  m_moveType = MOVE_TYPE::CHASE;
}

void Movement::SetBound(float topBound, float downBound, float leftBound, float rightBound) {
  top = topBound;
  down = downBound;
  left = leftBound;
  right = rightBound;
  useBound = true;
}

// Destination, waypoints and callback stay, but the kind of move is lost: a Resume after Stop goes
// on in a straight line to m_destination, even if a blend or a chase was running.
void Movement::Stop() {
  m_IsMoving = false;
  m_moveType = MOVE_TYPE::NORMAL;
}

void Movement::Pause() { m_IsMoving = false; }

void Movement::Resume() { m_IsMoving = true; }

void Movement::Update() {
  // Tested before m_IsMoving, so Stop and Pause do not halt a drift.
  if (p_autoMode) {
    Drift();
    return;
  }
  if (!m_IsMoving) return;
  if (m_moveType == MOVE_TYPE::CHASE) {
    Chase();
    return;
  }
  engine::Transform* self = transform();
  // Reaching a waypoint just swaps in the next one; the step toward it comes a frame later.
  // moveTime grows on the frames that step, not on those that swap.
  if (engine::Vector3::Distance(self->position(), m_destination) > moveDistance) {
    Move();
    moveTime += engine::Time::deltaTime();
  } else if (m_queueDes.empty()) {
    Arrive();
  } else {
    m_destination = m_queueDes.front();
    m_queueDes.pop_front();
  }
}

void Movement::Move() {
  engine::Transform* self = transform();
  const engine::Vector3 here = self->position();
  // At the default 200 units per second, a 0.02 s frame gives 4 units. For the blends the same
  // product is a fraction of what remains: a speed of 2 gives 0.04, so the approach slows down and
  // it is moveDistance that ends it.
  const float step = p_speed * engine::Time::deltaTime();
  switch (m_moveType) {
    case MOVE_TYPE::NORMAL:
      self->set_position(VectorSteps::MoveTowards(here, m_destination, step));
      break;
    case MOVE_TYPE::LERP:
      // Capped at 1 so a high speed or a long frame lands on the destination rather than beyond
      // it; VectorSteps::Slerp clamps its own factor.
      self->set_position(engine::Vector3::Lerp(here, m_destination, std::min(step, 1.0f)));
      break;
    case MOVE_TYPE::SLERP:
      self->set_position(VectorSteps::Slerp(here, m_destination, step));
      break;
    case MOVE_TYPE::CHASE:
      break;
  }
}

void Movement::Drift() {
  engine::Vector3 direction;
  switch (p_moveDir) {
    case DIRECTION::Up:
      direction = {0.0f, 1.0f, 0.0f};
      break;
    case DIRECTION::RIGHT:
      direction = {1.0f, 0.0f, 0.0f};
      break;
    case DIRECTION::LEFT:
      direction = {-1.0f, 0.0f, 0.0f};
      break;
    case DIRECTION::DOWN:
      direction = {0.0f, -1.0f, 0.0f};
      break;
    default:
      return;
  }
  engine::Transform* self = transform();
  self->set_position(self->position() + direction * (engine::Time::deltaTime() * p_speed));
  if (!useBound) return;
  const engine::Vector3 at = self->position();
  // Checked after the step, with the edges counting as outside: if right is 500, reaching x = 500
  // switches the object off.
  if (at.x >= right || at.x <= left || at.y >= top || at.y <= down) gameObject()->SetActive(false);
}

void Movement::Chase() {
  const engine::Transform* target = targetFollow.get();
  if (target == nullptr) {
    // Nothing left to reach.
    m_IsMoving = false;
    return;
  }
  engine::Transform* self = transform();
  // Read again every frame, so the chase turns with a moving target.
  const engine::Vector3 goal = target->position();
  if (engine::Vector3::Distance(self->position(), goal) > chaseDistance) {
    self->set_position(VectorSteps::MoveTowards(self->position(), goal, p_speed * engine::Time::deltaTime()));
  } else {
    m_IsMoving = false;
    if (m_callback) {
      const std::function<void()> callback = m_callback;
      callback();
    }
  }
}

void Movement::Arrive() {
  // Cleared before the callback; clearing it afterwards would cancel a move the callback had just
  // started.
  m_IsMoving = false;
  if (m_callback) {
    // Copied: the callback may hand over the next move and its own callback.
    const std::function<void()> callback = m_callback;
    callback();
  }
  if (debugMoveTime) {
    engine::LogInfo("Move Time: {}", moveTime);
    moveTime = 0.0f;
  }
}

}  // namespace game
