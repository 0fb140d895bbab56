/*
 * Checks how VehicleBoneMaker turns a small skeleton and a list of part definitions into puzzle
 * pieces. BuildVehicle writes the skeleton into the test project and builds a puzzle controller
 * with the vehicle below it; the tests then read the maker's bones, the PartInfo on the generated
 * objects and the definitions the maker keeps. Two sources meet in a piece: the definition places
 * it at the start, while the skeleton supplies its assembled angle and, unless overridden, its
 * assembled scale. Each test makes its own engine before building, so no scene is shared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/journey/part_info.h"
#include "game/journey/vehicle_bone_maker.h"
#include "tests/game/journey/puzzle_test_support.h"

namespace {

using engine::Vector3;
using game::PART_TYPE;
using game::PartInfo;
using game::VehicleBoneMaker;
using puzzle_test::Find;
using puzzle_test::json;

// The tree decides what may become a piece: body, wheel and lamp hang from root, bolt hangs from
// body. Only the wheel has an angle and a scale of its own, 10 and 2, so values read from the
// skeleton can be told from defaults.
const char* kVehicle = R"({
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 10},
    {"name": "wheel", "parent": "root", "x": 8, "y": -6, "rotation": 10, "scaleX": 2, "scaleY": 2},
    {"name": "lamp", "parent": "root", "x": 4},
    {"name": "bolt", "parent": "body", "x": 1}
  ]
})";

// The definitions become the maker's initData, so a test states just the parts it needs. The
// skeleton file is written before Build because the SkeletonAnimation field names it by path.
// Standing the vehicle at (100, 200) keeps world and skeleton coordinates apart.
void BuildVehicle(testing_support::TestEngine& t, json definitions) {
  puzzle_test::WritePuzzleProject(t);
  journey_test::WriteFile(t.content() / "skeletons" / "Vehicle.json", kVehicle);
  puzzle_test::Build(
      t, {{{"name", "Puzzle"},
           {"id", "puzzle"},
           {"components", {{{"type", "PuzzleController_Skeleton"}}}},
           {"children",
            {{{"name", "Vehicle"},
              {"transform", {{"position", {100, 200, 0}}}},
              {"components",
               {{{"type", "SkeletonAnimation"},
                 {"fields", {{"skeletonDataAsset", puzzle_test::Asset("skeletons/Vehicle.json")}}}},
                {{"type", "VehicleBoneMaker"},
                 {"fields",
                  {{"controller", puzzle_test::Ref("puzzle", "PuzzleController_Skeleton")},
                   {"initData", std::move(definitions)}}}}}}}}}}});
}

// Looks the object up by name on each call, so it works only after BuildVehicle has run in the
// current test's engine.
VehicleBoneMaker* Maker() { return Find("Vehicle")->GetComponent<VehicleBoneMaker>(); }

TEST(journey, BoneMakerTurnsListedRootChildrenIntoPieces) {
  testing_support::TestEngine t;
  BuildVehicle(t, json::array({
                      {{"partBoneName", "body"},
                       {"partType", "BODY"},
                       {"initPostion", {500, 50, 0}},
                       {"boxSize", {30, 20}},
                       {"boxOffset", {1, 2}}},
                      {{"partBoneName", "wheel"},
                       {"partType", "BIG_WHEEL"},
                       {"carType", "TANK"},
                       {"initPostion", {700, 50, 0}},
                       {"initScale", {0.5, 0.5, 1}},
                       {"initRotation", 30},
                       {"finalRotation", 99}},
                      {{"partBoneName", "bolt"}, {"partType", "DECOR"}},
                  }));
  // Body and wheel are listed children of root, lamp is a child without a definition, and bolt has
  // a definition but is no child of root. Only the first two may become pieces.
  VehicleBoneMaker* maker = Maker();
  std::vector<std::string> names;
  for (const auto& bone : maker->bones) names.push_back(bone->name());
  // The list follows the skeleton's order and holds lamp too, since it collects root's children
  // whether or not they are defined.
  EXPECT_EQ(names, (std::vector<std::string>{"body", "wheel", "lamp"}));

  // Only moved: the skeleton's own angle and scale are kept.
  engine::GameObject* body = Find("body");
  EXPECT_FLOAT_EQ(body->transform()->position().x, 500.0f);
  EXPECT_FLOAT_EQ(body->transform()->position().y, 50.0f);
  EXPECT_FLOAT_EQ(body->transform()->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(body->transform()->localEulerAngles().z, 0.0f);
  auto* bodyPart = body->GetComponent<PartInfo>();
  ASSERT_NE(bodyPart, nullptr);
  EXPECT_EQ(bodyPart->p_partType, PART_TYPE::BODY);
  // A 30 by 20 box offset by (1, 2) from (500, 50) is centred on (501, 52) and spans x 486 to 516
  // and y 42 to 62. So (515, 61) is inside and (517, 50) is just past the right edge.
  EXPECT_TRUE(bodyPart->p_boxUtils->CheckHitBound({500 + 1 + 14, 50 + 2 + 9}));
  EXPECT_FALSE(bodyPart->p_boxUtils->CheckHitBound({500 + 1 + 16, 50}));

  engine::GameObject* wheel = Find("wheel");
  // Here the definition gives a scale and an angle, and they replace the skeleton's 2 and 10 for
  // the starting pose.
  EXPECT_FLOAT_EQ(wheel->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(wheel->transform()->localEulerAngles().z, 30.0f);
  EXPECT_EQ(wheel->GetComponent<PartInfo>()->p_carType, game::CAR_TYPE::TANK);
  // The assembled pose is the skeleton's, whatever the data said.
  const VehicleBoneMaker::SubClass* wheelData = maker->FindData("wheel");
  // The definition asked for 99, yet the bone's own 10 is kept.
  EXPECT_FLOAT_EQ(wheelData->finalRotation, 10.0f);
  EXPECT_FLOAT_EQ(wheelData->finalScale.x, 2.0f);

  // The undefined child still has an object, but no PartInfo; the nested bone has no object at
  // all.
  EXPECT_EQ(Find("lamp")->GetComponent<PartInfo>(), nullptr);
  EXPECT_EQ(Find("bolt"), nullptr);
  EXPECT_EQ(Find("Puzzle")->GetComponent<game::PuzzleController_Skeleton>()->p_carParts.size(), 2u);

  // The piece drives its bone.
  t.Frame(journey_test::kStep);
  engine::Bone* bone =
      Find("Vehicle")->GetComponent<engine::SkeletonAnimation>()->skeleton()->FindBone("body");
  // The piece is at (500, 50) and the unrotated, unscaled vehicle at (100, 200), so the bone lands
  // on the difference, (400, -150), in skeleton space.
  EXPECT_FLOAT_EQ(bone->worldX(), 400.0f);
  EXPECT_FLOAT_EQ(bone->worldY(), -150.0f);
}

TEST(journey, BoneMakerLookupsByTypeAnswerWithTheFirstDefinition) {
  testing_support::TestEngine t;
  BuildVehicle(t, json::array({
                      {{"partBoneName", "body"},
                       {"partType", "BIG_WHEEL"},
                       {"finalPosition", {1, 2, 3}},
                       {"initRotation", 45},
                       {"rotateOrigin", false},
                       {"initPostion", {0, 0, 0}}},
                      {{"partBoneName", "wheel"},
                       {"partType", "BIG_WHEEL"},
                       {"finalPosition", {9, 9, 9}},
                       {"overrideFinishScale", true},
                       {"finalScale", {3, 3, 1}},
                       {"initPostion", {0, 0, 0}}},
                  }));
  VehicleBoneMaker* maker = Maker();
  const PartInfo* wheel = Find("wheel")->GetComponent<PartInfo>();
  // Both definitions carry BIG_WHEEL and these lookups match on type, so the wheel's PartInfo
  // receives the values of body, which is listed first.
  EXPECT_EQ(maker->GetFinishPosition(*wheel), (Vector3{1, 2, 3}));
  EXPECT_EQ(maker->GetFinishScale(*wheel), (Vector3{1, 1, 1}));
  EXPECT_FLOAT_EQ(maker->GetInitRotation(*wheel), 45.0f);
  // Zero is the body bone's angle; matching by name would have given the wheel's 10.
  EXPECT_FLOAT_EQ(maker->GetFinishRotation(*wheel), 0.0f);
  EXPECT_FALSE(maker->IsRotateOrigin(*wheel));
  // FindData goes by bone name and so reaches the second definition. Its overrideFinishScale keeps
  // the 3 from the data over the skeleton's 2.
  EXPECT_FLOAT_EQ(maker->FindData("wheel")->finalScale.x, 3.0f);

  PartInfo other;
  other.p_partType = PART_TYPE::LAMP;
  // A type without a definition yields zeros and false. That includes the scale, which comes back
  // as zero and not as one.
  EXPECT_EQ(maker->GetFinishPosition(other), Vector3{});
  EXPECT_EQ(maker->GetFinishScale(other), Vector3{});
  EXPECT_FLOAT_EQ(maker->GetFinishRotation(other), 0.0f);
  EXPECT_FLOAT_EQ(maker->GetInitRotation(other), 0.0f);
  EXPECT_FALSE(maker->IsRotateOrigin(other));
  // Bone names are matched with regard to case.
  EXPECT_EQ(maker->FindData("Wheel"), nullptr);
}

TEST(journey, BoneMakerDiagnosticsLogOnceAndClearTheirFlag) {
  testing_support::TestEngine t;
  BuildVehicle(
      t, json::array({{{"partBoneName", "body"}, {"partType", "BODY"}, {"initPostion", {500, 50, 0}}}}));
  // Opened after the build, so the count below covers only the two frames that follow.
  engine::LogCapture log;
  Maker()->debugBoxCollider = true;
  // The second frame proves the point: had the flag stayed set, the error would be logged twice.
  t.Frames(2, journey_test::kStep);
  EXPECT_FALSE(Maker()->debugBoxCollider);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  // The definition has no boxOffset, so the logged offset starts with zero.
  EXPECT_TRUE(log.Contains("body offset: (0", engine::LogLevel::Error));
}

}  // namespace
