/*
 * Moves a UI element along a list of anchored points, with a water image that accompanies it. Init
 * collects the parts and records their default places, OnEnable rewinds the Yoyo and Once types
 * and lifts a fin out of the water, and each UpdateMovement call advances one step towards the
 * point at m_PathPointIndex. m_StartMovement gates that movement, and WrapIndex decides what
 * follows when the index runs off either end of the path.
 */
#include "game/presentation/loading_threat_controller.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/foundation/utilities.h"

namespace game {

namespace {
// A point within this distance (squared, 2 units) counts as reached.
constexpr float kReachedSqrDistance = 4.0f;
constexpr float kRiseSeconds = 0.35f;

// Never passes the target: a distance no longer than maxStep gives `to` itself.
engine::Vector2 MoveTowards(engine::Vector2 from, engine::Vector2 to, float maxStep) {
  const engine::Vector2 d = to - from;
  const float length = d.Length();
  if (length <= maxStep || length == 0.0f) return to;
  return from + d / length * maxStep;
}

// Takes x and y as the anchored position and z as the local depth, the layout AnchoredOf returns.
// The local position is read back after the anchored one is set, so writing z keeps the new x and
// y.
void PlaceAt(engine::RectTransform& rect, engine::Vector3 anchored) {
  rect.set_anchoredPosition({anchored.x, anchored.y});
  engine::Vector3 local = rect.localPosition();
  local.z = anchored.z;
  rect.set_localPosition(local);
}

engine::Vector3 AnchoredOf(const engine::RectTransform& rect) {
  return engine::Vector3(rect.anchoredPosition(), rect.localPosition().z);
}
}  // namespace

PIMBLE_REGISTER_COMPONENT(CLoadingThreatController);

void CLoadingThreatController::Reflect(engine::TypeBuilder<CLoadingThreatController>& t) {
  t.Field("m_MovementType", &CLoadingThreatController::m_MovementType,
          "Continuous, Yoyo or Once: how the threat runs along its path")
      .Field("m_ThreatType", &CLoadingThreatController::m_ThreatType, "Dorsal_Fin, Hungry_Shark or Tentacle")
      .Field("m_MovementSpeed", &CLoadingThreatController::m_MovementSpeed, "anchored units per second")
      .Field("m_MovementOffsetY", &CLoadingThreatController::m_MovementOffsetY,
             "anchored units a fin rises when shown");
}

void CLoadingThreatController::Init() {
  engine::GameObject* waterChunk = Utilities::FindObjectChild(gameObject(), "WaterChunk");
  if (waterChunk != nullptr) {
    m_WaterChunkImg = waterChunk->GetComponent<engine::Image>();
    if (engine::GameObject* cover = Utilities::FindObjectChild(waterChunk, "WaterCover"))
      m_WaterCoverImg = cover->GetComponent<engine::Image>();
    // Null when the transform is not a RectTransform; the later steps test for that.
    m_WaterChunkRectTrans = dynamic_cast<engine::RectTransform*>(waterChunk->transform());
  }
  m_ThreatRectTrans = dynamic_cast<engine::RectTransform*>(transform());
  if (m_ThreatRectTrans) m_DefaultThreatAnchorPos = AnchoredOf(*m_ThreatRectTrans);
  // A fin turns when it changes direction; its water must not.
  if (m_ThreatType == ThreatType::Dorsal_Fin && m_WaterChunkRectTrans) {
    m_WaterChunkRectTrans->SetParent(transform()->parent(), true);
  }
  // Read after the change of parent, because an anchored position is relative to the parent.
  if (m_WaterChunkRectTrans) m_DefaultWaterAnchorPos = AnchoredOf(*m_WaterChunkRectTrans);
  m_StartMovement = true;
}

void CLoadingThreatController::OnEnable() {
  // A Continuous threat is not rewound, so it goes on from where it was when shown again.
  if (m_MovementType == MovementType::Yoyo || m_MovementType == MovementType::Once) ResetData();
  if (m_ThreatType != ThreatType::Dorsal_Fin || !m_ThreatRectTrans) return;
  // A rise left over from an earlier showing would write the same y as the new one.
  m_StartMovementTweener.Kill();
  engine::Ref<engine::RectTransform> rect = m_ThreatRectTrans;
  // For Yoyo and Once, ResetData has just restored the default place, so repeated showings end at
  // the same height: a default y of -40 with an offset of 40 ends at 0.
  const float endY = rect->anchoredPosition().y + m_MovementOffsetY;
  m_StartMovementTweener = engine::tween::To<float>(
                               rect.get(), [rect] { return rect ? rect->anchoredPosition().y : 0.0f; },
                               [rect](float y) {
                                 // Keeps the current x and changes only the height. The reference
                                 // is tested because the rect may be gone before the tween ends.
                                 if (rect) rect->set_anchoredPosition({rect->anchoredPosition().x, y});
                               },
                               endY, kRiseSeconds)
                               .SetEase(engine::tween::Ease::OutQuart)
                               .OnComplete(
                                   [self = engine::Ref<CLoadingThreatController>(this)] {
                                     if (self) self->m_StartMovement = true;
                                   },
                                   this);
}

void CLoadingThreatController::Start() {
  m_PathPointIndex = 0;
  m_MovementIndexDir = 1;
}

void CLoadingThreatController::ResetData() {
  m_PathPointIndex = 0;
  m_MovementIndexDir = 1;
  // A fin waits here until the rise in OnEnable completes and sets the flag; the other threats may
  // move at once.
  m_StartMovement = m_ThreatType != ThreatType::Dorsal_Fin;
  if (m_ThreatRectTrans) PlaceAt(*m_ThreatRectTrans, m_DefaultThreatAnchorPos);
  if (m_WaterChunkRectTrans) PlaceAt(*m_WaterChunkRectTrans, m_DefaultWaterAnchorPos);
}

bool CLoadingThreatController::WrapIndex(std::int32_t count) {
  const bool pastAnEnd = m_PathPointIndex == count || m_PathPointIndex == -1;
  switch (m_MovementType) {
    case MovementType::Continuous:
      // Wraps in both directions: with 3 points, index 3 becomes 0 and -1 becomes 2.
      m_PathPointIndex = ((m_PathPointIndex % count) + count) % count;
      return true;
    case MovementType::Yoyo:
      if (pastAnEnd) {
        // Back onto the end point just reached, which becomes the target again.
        const std::int32_t oldDir = m_MovementIndexDir;
        m_MovementIndexDir = -oldDir;
        // With 3 points, index 3 and direction 1 become index 2 and direction -1; at the other
        // end, -1 becomes 0 and the direction 1 again.
        m_PathPointIndex = (((m_PathPointIndex - oldDir) % count) + count) % count;
      }
      return true;
    case MovementType::Once:
      // The index is left past the end, so later calls stop here too until ResetData or Start
      // rewinds it.
      return !pastAnEnd;
  }
  return false;
}

void CLoadingThreatController::UpdateMovement() {
  const std::vector<engine::Vector2>& path = PathPoints();
  // An empty path leaves nothing to head for.
  if (path.empty() || !m_StartMovement || !m_ThreatRectTrans) return;
  const auto count = static_cast<std::int32_t>(path.size());
  if (!WrapIndex(count)) return;
  // WrapIndex recognises just the exact ends for Yoyo and Once, so an index kept from a longer
  // path can still be outside: 4 on a path of 2 points stops here.
  if (m_PathPointIndex < 0 || m_PathPointIndex >= count) return;

  const engine::Vector2 target = path[static_cast<std::size_t>(m_PathPointIndex)];
  const engine::Vector2 from = m_ThreatRectTrans->anchoredPosition();
  const engine::Vector2 d = target - from;
  if (d.Dot(d) <= kReachedSqrDistance) {
    // May step to -1 or to the point count; the next call's WrapIndex settles that. No movement
    // happens in this call.
    m_PathPointIndex += m_MovementIndexDir;
    return;
  }
  // Face the way it swims: a half turn about the screen axis for leftwards.
  m_ThreatRectTrans->set_rotationZ(d.x >= 0.0f ? 0.0f : 180.0f);
  // At speed 100 and a smoothed frame time of 0.02 s the step is 2 units.
  const engine::Vector2 to = MoveTowards(from, target, engine::Time::smoothDeltaTime() * m_MovementSpeed);
  m_ThreatRectTrans->set_anchoredPosition(to);
  if (m_ThreatType == ThreatType::Dorsal_Fin && m_WaterChunkRectTrans) {
    // A fin's water is no longer its child, so it is given the same displacement by hand.
    m_WaterChunkRectTrans->set_anchoredPosition(m_WaterChunkRectTrans->anchoredPosition() + (to - from));
  }
}

void CLoadingThreatController::EnableGO(bool enable) {
  gameObject()->SetActive(enable);
  // Switched separately because a fin's water hangs under the fin's parent and would not follow
  // the fin's own object.
  if (m_WaterChunkRectTrans) m_WaterChunkRectTrans->gameObject()->SetActive(enable);
}

void CLoadingThreatController::SetPathPoints(std::vector<engine::Vector2> pathPointList) {
  // PathPoints prefers the line, so it must be dropped for the list to take effect.
  m_PathLine.reset();
  m_PathPointList = std::move(pathPointList);
}

void CLoadingThreatController::SetPathPoints(engine::UILineRenderer& pathLine) { m_PathLine = &pathLine; }

const std::vector<engine::Vector2>& CLoadingThreatController::PathPoints() const {
  // The line's points are read anew on each call, so later changes to the line alter the path.
  return m_PathLine ? std::as_const(*m_PathLine).points() : m_PathPointList;
}

void CLoadingThreatController::SetWaterChunkColor(engine::Color newColor) {
  if (!m_WaterChunkImg) return;
  m_WaterChunkImg->set_color(newColor);
  if (m_WaterCoverImg) m_WaterCoverImg->set_color(newColor);
}

}  // namespace game
