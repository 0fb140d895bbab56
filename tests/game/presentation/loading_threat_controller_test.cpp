/*
 * Steps a loading-screen threat along its path and checks where it goes, where it pauses, which
 * way it faces and how its water follows. ThreatRig builds the object tree and the settings, Track
 * records the position after each frame, and Stops reduces that record to the resting places.
 * Speed is fixed at 10 units a frame, so path lengths turn directly into frame counts. The
 * remaining tests cover hiding and showing again, empty and shared paths, the rising fin and the
 * water colour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/loading_threat_controller.h"
#include "tests/game/presentation/overlay_test_content.h"

namespace {

using game::CLoadingThreatController;
using Movement = CLoadingThreatController::MovementType;
using Threat = CLoadingThreatController::ThreatType;
using engine::Vector2;

/// A threat with a water chunk and cover under an inactive holder, set up
/// before its creation runs, then shown.
struct ThreatRig {
  engine::GameObject* holder = nullptr;
  CLoadingThreatController* threat = nullptr;
  engine::RectTransform* rect = nullptr;
  engine::RectTransform* water = nullptr;

  ThreatRig(Threat type, Movement movement, std::vector<Vector2> path, float offsetY = 0.0f,
            std::optional<Vector2> start = std::nullopt) {
    holder = engine::GameObject::Create("Threat");
    holder->UseTransform<engine::RectTransform>();
    // Kept inactive until the last line of the constructor, so the controller's creation sees its
    // type, speed, offset and path.
    holder->SetActive(false);
    engine::GameObject* controller = engine::GameObject::Create("Controller", holder->transform());
    rect = controller->UseTransform<engine::RectTransform>();
    // An explicit start wins, then the first path point, then the origin; the empty check keeps
    // front() from being called on an empty path.
    rect->set_anchoredPosition(start ? *start : path.empty() ? Vector2{} : path.front());
    engine::GameObject* chunk = engine::GameObject::Create("WaterChunk", controller->transform());
    water = chunk->UseTransform<engine::RectTransform>();
    chunk->AddComponent<engine::Image>();
    engine::GameObject* cover = engine::GameObject::Create("WaterCover", chunk->transform());
    cover->UseTransform<engine::RectTransform>();
    cover->AddComponent<engine::Image>();
    threat = controller->AddComponent<CLoadingThreatController>();
    threat->m_ThreatType = type;
    threat->m_MovementType = movement;
    threat->m_MovementSpeed = 600.0f;  // 10 units a frame at 60 frames a second
    threat->m_MovementOffsetY = offsetY;
    // The path is moved from here, so its first point has to be read before this line.
    threat->SetPathPoints(std::move(path));
    holder->SetActive(true);
  }
};

/// The anchored positions after each of `frames` frames.
std::vector<Vector2> Track(testing_support::TestEngine& t, const ThreatRig& rig, int frames) {
  std::vector<Vector2> out;
  for (int i = 0; i < frames; ++i) {
    t.Frame();
    out.push_back(rig.rect->anchoredPosition());
  }
  return out;
}

/// Where the track rests, in order: the nearest path point of each run of
/// frames without movement, with the number of those frames.
std::vector<std::pair<Vector2, int>> Stops(Vector2 start, const std::vector<Vector2>& track,
                                           const std::vector<Vector2>& points) {
  std::vector<std::pair<Vector2, int>> stops;
  Vector2 previous = start;
  bool resting = false;
  for (const Vector2& p : track) {
    // The comparison is exact: a frame counts as rest when the position did not change at all. The
    // x positions 10, 20, 20, 20, 30 give one stop near 20 with a count of 2, because the frame of
    // arrival is still movement.
    if (p == previous) {
      Vector2 nearest = points.front();
      // The resting position is matched to the closest path point, so a small rounding error does
      // not alter the reported order.
      for (const Vector2& q : points) {
        if (Vector2::Distance(p, q) < Vector2::Distance(p, nearest)) nearest = q;
      }
      if (resting) {
        ++stops.back().second;
      } else {
        stops.emplace_back(nearest, 1);
      }
    }
    // Must be set before previous is overwritten, since it tells the next frame whether to extend
    // this stop or open a new one.
    resting = p == previous;
    previous = p;
  }
  return stops;
}

}  // namespace

TEST(presentation, ThreatYoyoRunsBackAndForthPausingLongerAtTheEnds) {
  testing_support::TestEngine t;
  const std::vector<Vector2> path{{0, 0}, {50, 0}, {100, 0}};
  // Each leg of 50 units takes about five frames, so 100 frames leave ample room for the seven
  // stops examined.
  ThreatRig rig(Threat::Hungry_Shark, Movement::Yoyo, path);
  const auto stops = Stops(path.front(), Track(t, rig, 100), path);
  ASSERT_GE(stops.size(), 7u);
  std::vector<Vector2> order;
  for (std::size_t i = 0; i < 7; ++i) order.push_back(stops[i].first);
  EXPECT_EQ(order, (std::vector<Vector2>{{0, 0}, {50, 0}, {100, 0}, {50, 0}, {0, 0}, {50, 0}, {100, 0}}));
  // The first stop's length is not checked, as the run starts there instead of arriving.
  EXPECT_EQ(stops[1].second, 1);  // a point on the way: reached
  EXPECT_EQ(stops[2].second, 2);  // an end: reached, then turned back onto it
  EXPECT_EQ(stops[3].second, 1);
  EXPECT_EQ(stops[4].second, 2);
}

TEST(presentation, ThreatFacesTheWayItSwims) {
  testing_support::TestEngine t;
  ThreatRig rig(Threat::Hungry_Shark, Movement::Continuous, {{0, 0}, {200, 0}});
  // Ten frames cover at most 100 of the 200 units, so it is still on the way out, facing along
  // positive x at angle 0.
  t.Frames(10);
  EXPECT_NEAR(rig.rect->rotationZ(), 0.0f, 1e-3f);
  t.Frames(25);  // past the far end, heading back to the first point
  // 180 and -180 degrees are the same heading, hence the absolute value.
  EXPECT_NEAR(std::abs(rig.rect->rotationZ()), 180.0f, 1e-3f);
}

TEST(presentation, ThreatOnceStaysAtItsLastPointUntilShownAgain) {
  testing_support::TestEngine t;
  ThreatRig rig(Threat::Tentacle, Movement::Once, {{0, 0}, {40, 0}, {40, 40}});
  // The path is 80 units long, about eight frames of travel, so it is long finished.
  t.Frames(60);
  EXPECT_NEAR(Vector2::Distance(rig.rect->anchoredPosition(), {40, 40}), 0.0f, 0.01f);
  // One past the last index of three points marks the path as used up.
  EXPECT_EQ(rig.threat->m_PathPointIndex, 3);
  const Vector2 end = rig.rect->anchoredPosition();
  t.Frames(5);
  EXPECT_EQ(rig.rect->anchoredPosition(), end);
  // No frame passes between hiding and showing, so the return to the first point and index 0
  // happens inside these calls.
  rig.threat->EnableGO(false);
  rig.threat->EnableGO(true);
  EXPECT_EQ(rig.rect->anchoredPosition(), (Vector2{0, 0}));
  EXPECT_EQ(rig.threat->m_PathPointIndex, 0);
}

TEST(presentation, ThreatWithAnEmptyPathStaysPut) {
  for (const Movement movement : {Movement::Continuous, Movement::Yoyo, Movement::Once}) {
    testing_support::TestEngine t;
    ThreatRig rig(Threat::Hungry_Shark, movement, {});
    // Away from the origin, so that a jump to a default position would be noticed.
    rig.rect->set_anchoredPosition({7, 8});
    t.Frames(5);
    EXPECT_EQ(rig.rect->anchoredPosition(), (Vector2{7, 8})) << engine::EnumName(movement);
  }
}

TEST(presentation, ThreatFollowsTheLineItShares) {
  testing_support::TestEngine t;
  ThreatRig rig(Threat::Hungry_Shark, Movement::Continuous, {});
  engine::GameObject* pathGO = engine::GameObject::Create("Path", rig.holder->transform());
  auto* line = pathGO->AddComponent<engine::UILineRenderer>();
  // This overload shares the line's point list, which is why a point added later is followed.
  rig.threat->SetPathPoints(*line);
  t.Frames(3);
  EXPECT_EQ(rig.rect->anchoredPosition(), (Vector2{0, 0}));
  line->points().push_back({30, 0});  // filled after linking: the same list
  // The new point is 30 units away, three frames of travel; afterwards the threat must stay on
  // this single point.
  t.Frames(10);
  EXPECT_NEAR(Vector2::Distance(rig.rect->anchoredPosition(), {30, 0}), 0.0f, 0.01f);
}

TEST(presentation, FinRisesThenSwimsWithItsWaterThatNeverTurns) {
  testing_support::TestEngine t;
  // The fin starts 40 below its first path point and its offset is 40, so the rise ends exactly
  // where the path begins.
  ThreatRig rig(Threat::Dorsal_Fin, Movement::Yoyo, {{0, 40}, {-200, 40}}, 40.0f, Vector2{0, 0});
  // The chunk left the fin at creation.
  EXPECT_EQ(rig.water->parent(), rig.holder->transform());
  EXPECT_FALSE(rig.threat->m_StartMovement);
  const Vector2 water = rig.water->anchoredPosition();
  t.Frames(12);  // 0.2 s: still rising, not yet moving
  EXPECT_FALSE(rig.threat->m_StartMovement);
  EXPECT_EQ(rig.rect->anchoredPosition().x, 0.0f);
  EXPECT_GT(rig.rect->anchoredPosition().y, 20.0f);
  // Now 22 frames in: the rise is over and movement is released, but x has not changed yet.
  t.Frames(10);
  EXPECT_TRUE(rig.threat->m_StartMovement);
  EXPECT_EQ(rig.rect->anchoredPosition(), (Vector2{0, 40}));
  t.Frames(10);
  const float moved = rig.rect->anchoredPosition().x;
  EXPECT_LT(moved, 0.0f);
  // The path leads towards negative x, so the fin itself turns half round.
  EXPECT_NEAR(std::abs(rig.rect->rotationZ()), 180.0f, 1e-3f);
  // The water is now a sibling, so it must be shifted by the same distance explicitly, and the
  // fin's rotation does not reach it.
  EXPECT_NEAR(rig.water->anchoredPosition().x - water.x, moved, 1e-3f);
  EXPECT_NEAR(rig.water->rotationZ(), 0.0f, 1e-3f);
  rig.threat->EnableGO(false);
  // Hiding the controller no longer hides the water through the hierarchy, so it has to be
  // switched off itself.
  EXPECT_FALSE(rig.water->gameObject()->activeSelf());
}

TEST(presentation, ThreatWaterColourNeedsItsChunk) {
  testing_support::TestEngine t;
  ThreatRig rig(Threat::Hungry_Shark, Movement::Continuous, {{0, 0}});
  rig.threat->SetWaterChunkColor({0, 1, 0, 1});
  EXPECT_EQ(rig.threat->m_WaterChunkImg->color(), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(rig.threat->m_WaterCoverImg->color(), (engine::Color{0, 1, 0, 1}));
  // Without the chunk the call does nothing, even though the cover is still there and could take
  // the colour.
  rig.threat->m_WaterChunkImg.reset();
  rig.threat->SetWaterChunkColor({1, 1, 0, 1});
  EXPECT_EQ(rig.threat->m_WaterCoverImg->color(), (engine::Color{0, 1, 0, 1}));
}
