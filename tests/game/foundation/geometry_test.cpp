/*
 * Checks the two geometry helpers: the signed angle between 2D vectors, and the tree of bone nodes
 * searched by bone name. Both work on plain values and hand-built bones, so no engine is started.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/math.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/foundation/custom_vector.h"
#include "game/foundation/struct_tree.h"

namespace {

using engine::Vector2;

}  // namespace

// A counter-clockwise turn is negative: from (1, 0) to (0, 1) is -90. Length does not matter, but
// a zero or nearly zero vector such as (1e-7, 0) has no usable direction and gives 0.
TEST(foundation, AngleIsSignedByTurnDirection) {
  struct Case {
    Vector2 a, b;
    float degrees;
  };
  const Case cases[] = {
      {{1, 0}, {0, 1}, -90},   {{0, 1}, {1, 0}, 90},  {{1, 0}, {1, 1}, -45},
      {{2, 0}, {5, 0}, 0},     {{0, 0}, {1, 0}, 0},   {{1, 0}, {0, 0}, 0},
      {{-3, 0}, {0, -3}, -90}, {{1, 1}, {1, -1}, 90}, {{1e-7f, 0}, {0, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y);
    EXPECT_NEAR(game::CustomVector::Angle(c.a, c.b), c.degrees, 1e-3f);
  }
}

TEST(foundation, AngleOfOppositeAndNearlyParallelVectorsIsANumber) {
  // Half a turn can be reached either way round, so the sign is left open and the size alone is
  // compared.
  EXPECT_NEAR(std::abs(game::CustomVector::Angle({1, 0}, {-1, 0})), 180.0f, 1e-3f);
  EXPECT_NEAR(std::abs(game::CustomVector::Angle({0.6f, 0.8f}, {-0.6f, -0.8f})), 180.0f, 1e-2f);
  // Dots of these normalised pairs round past 1 in single precision.
  const Vector2 nearly[][2] = {
      {{0.37f, 2.64f}, {0.37f, 2.64f}}, {{0.37f, 2.97f}, {0.37f, 2.97f}}, {{0.37f, 3.3f}, {0.37f, 3.3f}}};
  for (const auto& pair : nearly) {
    const float angle = game::CustomVector::Angle(pair[0], pair[1]);
    // The arccosine of a value past 1 is NaN, so the rounding has to be absorbed before the angle
    // is taken.
    EXPECT_FALSE(std::isnan(angle));
    EXPECT_NEAR(angle, 0.0f, 0.1f);
  }
}

TEST(foundation, StructTreeFindsTheFirstDirectChildByBoneName) {
  auto data = std::make_shared<engine::SkeletonData>();
  for (const char* name : {"root", "wheel", "body", "deep"}) {
    engine::BoneData bone;
    bone.name = name;
    data->bones.push_back(bone);
  }
  engine::Skeleton skeleton(data);
  // Two bones of one data share its name.
  engine::Bone wheel(data->bones[1], skeleton), again(data->bones[1], skeleton);
  engine::Bone body(data->bones[2], skeleton), deep(data->bones[3], skeleton);

  game::StructTree root;
  EXPECT_EQ(root.Parent, nullptr);
  EXPECT_EQ(root.Trans, nullptr);
  game::StructTree* first = root.AddChildren(&wheel, nullptr);
  root.AddChildren(&again, nullptr);
  game::StructTree* bodyNode = root.AddChildren(&body, nullptr);
  bodyNode->AddChildren(&deep, nullptr);
  EXPECT_EQ(root.childrens.size(), 3u);
  // Both wheel nodes match by name; the one added first must win.
  EXPECT_EQ(root.FindChild("wheel"), first);
  EXPECT_EQ(root.FindChild("body"), bodyNode);
  EXPECT_EQ(root.FindChild("deep"), nullptr);  // direct children only
  EXPECT_EQ(root.FindChild("Wheel"), nullptr);
  // Parent holds the bone given to AddChildren for this node, not the node above it.
  EXPECT_EQ(bodyNode->FindChild("deep")->Parent, &deep);
}
