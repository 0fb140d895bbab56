/*
 * Scrolls two panels by driving one toward S and deriving the other's x from it. Begin measures
 * the layout, then callers alternate TestWrap and Move. Move records a landing in m_landed, and
 * TestWrap consumes it by swapping the panels' roles.
 */
#include "game/minigames/road_rescue/two_tile_road/two_tile_road.h"

#include <cmath>

#include "engine/core/transform.h"

namespace game {

void TwoTileRoad::Begin(engine::GameObject* first, engine::GameObject* second) {
  m_first = engine::Ref<engine::GameObject>(first);
  m_second = engine::Ref<engine::GameObject>(second);
  m_secondDriven = true;
  m_landed = false;
  if (first == nullptr || second == nullptr) return;
  m_start = first->transform()->position();
  m_end = second->transform()->position();
  // With S at x 0 and E at x 1000, D is 1000: when the second panel lands on 0 the first is at
  // -1000, and the wrap sends it to 1000.
  m_distance = m_end.x - m_start.x;
}

engine::GameObject* TwoTileRoad::Driven() const { return m_secondDriven ? m_second.get() : m_first.get(); }

engine::GameObject* TwoTileRoad::Trailer() const { return m_secondDriven ? m_first.get() : m_second.get(); }

TwoTileRoad::Wrap TwoTileRoad::TestWrap() {
  if (!m_first || !m_second || !m_landed) return Wrap::None;
  m_landed = false;
  // The panel behind the one on S has left the screen: it goes ahead.
  const Wrap wrap = m_secondDriven ? Wrap::A : Wrap::B;
  Trailer()->transform()->set_position(m_end);
  m_secondDriven = !m_secondDriven;
  return wrap;
}

void TwoTileRoad::Move(float distance, Trailing trailing) {
  if (!m_first || !m_second) return;
  engine::Vector3 at = Driven()->transform()->position();
  const engine::Vector3 toStart = m_start - at;
  const float left = std::sqrt(toStart.x * toStart.x + toStart.y * toStart.y + toStart.z * toStart.z);
  // A step that would overshoot is cut at S: with 5 units left and a step of 12, the panel lands
  // and the other 7 are dropped.
  if (left <= distance) {
    at = m_start;
    m_landed = true;
  } else if (left > 0.0f) {
    at = at + toStart * (distance / left);
  }
  Driven()->transform()->set_position(at);
  engine::Transform* behind = Trailer()->transform();
  const engine::Vector3 own = behind->position();
  const float x = at.x - m_distance;
  behind->set_position(trailing == Trailing::StartHeight ? engine::Vector3{x, m_start.y, m_start.z}
                                                         : engine::Vector3{x, own.y, 0.0f});
}

}  // namespace game
