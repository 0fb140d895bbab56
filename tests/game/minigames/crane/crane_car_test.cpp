/*
 * Runs the crane logic on small scenes built in code, without skeletons or scene files, to pin
 * down its edge cases. CraneRig lines up stops and steps the crane until it waits or finishes,
 * while MakeItem builds the items that the placement and manager tests set on their points. The
 * cases centre on short or incomplete input: few or no stops, a stop without marker, a missing
 * point, a missing item. Components that read lists are filled while their object is inactive and
 * switched on afterwards.
 */
#include "game/minigames/construction_food_jeep/crane/crane_car.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/foundation/game_manager.h"
#include "game/minigames/construction_food_jeep/crane/character_crane.h"
#include "game/minigames/construction_food_jeep/crane/manager_crane.h"
#include "game/minigames/construction_food_jeep/crane/position_item.h"
#include "game/minigames/construction_food_jeep/crane/test_position.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CraneCar;

/// How a rig's stop is marked.
enum class Mark { Unserved, Complete, None };

/// A crane without skeletons on a row of stops 600 apart, and a camera.
struct CraneRig {
  // The test member is built before this body runs, so the engine already stands when the first
  // object is created.
  explicit CraneRig(const std::vector<Mark>& marks) {
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->set_tag("MainCamera");
    camera->transform()->set_position({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    crane = engine::GameObject::Create("CraneCar");
    // Inactive until the stop list is full, so nothing the car does on activation can see a
    // partial list.
    crane->SetActive(false);
    car = crane->AddComponent<CraneCar>();
    for (std::size_t i = 0; i < marks.size(); ++i) {
      auto* stop = engine::GameObject::Create("Stop_" + std::to_string(i));
      stop->transform()->set_position({600.0f * static_cast<float>(i), 0, 0});
      // A stop marked None gets no TestPosition at all, which is a different case from one whose
      // p_Complete is false.
      if (marks[i] != Mark::None)
        stop->AddComponent<game::TestPosition>()->p_Complete = marks[i] == Mark::Complete;
      car->P_ListPosition.emplace_back(stop);
    }
    crane->SetActive(true);
  }
  float X() const { return crane->transform()->position().x; }
  /// Steps until the crane halts somewhere or finishes; frames stepped.
  int RunUntilHalted(int budget = 2000) {
    // A halt is an unchanged x together with both static flags down; x alone would also match a
    // crane that is about to move. Exact comparison is enough because a standing crane keeps the
    // very same value. Running out of budget is no failure here, so callers check IsFinished or
    // the position themselves.
    float last = X();
    for (int i = 0; i < budget; ++i) {
      test.Frame();
      if (car->IsFinished() || (X() == last && !CraneCar::ST_Run && !CraneCar::ST_TestSTop)) return i;
      last = X();
    }
    return budget;
  }

  // Declared first, so it is built before the other members and destroyed after them; the two
  // pointers below own nothing.
  testing_support::TestEngine test;
  engine::GameObject* crane = nullptr;
  CraneCar* car = nullptr;
};

TEST(minigames, CraneShortOrUnmarkedStopListsNeitherStallNorOverrun) {
  struct Case {
    const char* label;
    std::vector<Mark> marks;
    float haltX;  ///< where the crane waits for a tap; < 0: it drives through to the finish
  };
  const std::vector<Case> cases = {
      // Three stops: the camera's stop 5 is the last one.
      {"three stops", {Mark::Complete, Mark::Unserved, Mark::Complete}, 600.0f},
      {"stop without marker", {Mark::Complete, Mark::None, Mark::Complete}, -1.0f},
      {"one stop", {Mark::Complete}, -1.0f},
  };
  // Each case gets a fresh rig, with stop i at x = 600 * i. In the three-stop case only stop 1 is
  // unserved, so the crane must wait at exactly 600; the other two cases hold no unserved stop and
  // must run through in one go.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CraneRig rig(c.marks);
    rig.RunUntilHalted();
    if (c.haltX < 0.0f) {
      EXPECT_TRUE(rig.car->IsFinished());
      continue;
    }
    // Without this stop, a crane that had driven straight through would also pass the finish check
    // at the end.
    ASSERT_FALSE(rig.car->IsFinished());
    EXPECT_EQ(rig.X(), c.haltX);
    // The lift serves the stop: the crane goes home, then on to the finish.
    rig.car->P_ListPosition[1]->GetComponent<game::TestPosition>()->p_Complete = true;
    rig.RunUntilHalted();
    EXPECT_TRUE(rig.car->IsFinished());
  }
}

TEST(minigames, CraneNoStopsLeavesTheCraneStanding) {
  CraneRig rig({});
  // An empty list must neither crash nor count as a finished round.
  rig.test.Frames(10);
  EXPECT_FALSE(rig.car->IsFinished());
}

/// An item of the crane scene: its placement points and, for the pond,
/// the water and the tappable MIREL as first and second child.
engine::GameObject* MakeItem(const std::string& name, const std::vector<engine::GameObject*>& points,
                             engine::GameObject* figure, bool withTappable = true) {
  auto* item = engine::GameObject::Create(name);
  auto* place = item->AddComponent<game::PositionItem>();
  for (engine::GameObject* p : points) place->P_ListPosition.emplace_back(p);
  if (figure != nullptr) place->Character = figure;
  // The name decides the shape: a pond carries its Character_Crane on its second child, other
  // items carry it themselves. Water has to be created first so that the tappable child lands at
  // index 1.
  if (name == "pond") {
    engine::GameObject::Create("Water", item->transform());
    if (withTappable)
      engine::GameObject::Create("Mirel", item->transform())->AddComponent<game::Character_Crane>();
  } else {
    item->AddComponent<game::Character_Crane>();
  }
  return item;
}

TEST(minigames, CraneItemsStandAtTheirStopsWithTheirFiguresBeside) {
  testing_support::TestEngine test;
  std::vector<engine::GameObject*> points;
  for (int i = 0; i < 3; ++i) {
    points.push_back(engine::GameObject::Create("Place"));
    // Point i lies at (1000 * i, 50, -5); x tells which point was used, and the odd y and z show
    // that the whole position is taken over.
    points.back()->transform()->set_position({1000.0f * static_cast<float>(i), 50.0f, -5.0f});
  }
  auto* drek = engine::GameObject::Create("Drek");
  auto* tansu = engine::GameObject::Create("Tansu");
  auto* other = engine::GameObject::Create("Somebody");
  auto* boughs = MakeItem("Boughs", points, drek);
  auto* bell = MakeItem("Bell", points, tansu);
  auto* pond = MakeItem("pond", points, other);
  // The index given here sets both the place and the p_ID, which is 2 * index + 1: index 2 gives
  // 5, index 0 gives 1, index 1 gives 3.
  boughs->GetComponent<game::PositionItem>()->Set_Position(2);
  bell->GetComponent<game::PositionItem>()->Set_Position(0);
  pond->GetComponent<game::PositionItem>()->Set_Position(1);
  // Point 2 is (2000, 50, -5), so Drek stands 200 to the right and 200 below. Tansu stands 10 to
  // the right and 170 below point 0.
  EXPECT_EQ(drek->transform()->position(), (engine::Vector3{2200.0f, -150.0f, -5.0f}));
  EXPECT_EQ(tansu->transform()->position(), (engine::Vector3{10.0f, -120.0f, -5.0f}));
  EXPECT_EQ(other->transform()->position(), (engine::Vector3{}));  // another figure stays
  EXPECT_EQ(boughs->GetComponent<game::Character_Crane>()->p_ID, 5);
  EXPECT_EQ(bell->GetComponent<game::Character_Crane>()->p_ID, 1);
  EXPECT_EQ(pond->transform()->GetChild(1)->gameObject()->GetComponent<game::Character_Crane>()->p_ID, 3);

  // A pond without MIREL and a point that is missing are skipped.
  auto* empty = MakeItem("pond", points, nullptr, false);
  // The item itself is still placed although it has no child to receive an id.
  empty->GetComponent<game::PositionItem>()->Set_Position(0);
  EXPECT_EQ(empty->transform()->position(), points[0]->transform()->position());
  auto* far = MakeItem("Bell", points, nullptr);
  // Three points end at index 2, so index 3 leaves the item at the origin where it was created.
  far->GetComponent<game::PositionItem>()->Set_Position(3);
  EXPECT_EQ(far->transform()->position(), (engine::Vector3{}));
}

TEST(minigames, CraneManagerWithAShortItemListPlacesWhatItHas) {
  testing_support::TestEngine test;
  // Set before the manager is switched on, so the choice is in place when the manager orders its
  // items.
  game::GameManager::Instance()->CharacterName = game::CHARACTER_ENUM::TANSU;  // whose bell is missing
  std::vector<engine::GameObject*> points;
  for (int i = 0; i < 3; ++i) points.push_back(engine::GameObject::Create("Place"));
  auto* manager = engine::GameObject::Create("ManagerCrane");
  manager->SetActive(false);
  auto* crane = manager->AddComponent<game::ManagerCrane>();
  // The order of these two lines matters: the ids checked below are 0 for the pond's character and
  // 1 for the one of the boughs.
  crane->p_ListItem.emplace_back(MakeItem("pond", points, nullptr));
  crane->p_ListItem.emplace_back(MakeItem("Boughs", points, nullptr));
  manager->SetActive(true);
  test.Frame();
  // Both items are ordered even though the chosen character has none among them, and the ids still
  // count as set.
  EXPECT_EQ(crane->ItemsInStopOrder().size(), 2u);
  EXPECT_TRUE(game::ManagerCrane::ST_IsSetId.get());
  EXPECT_EQ(game::ManagerCrane::Get_ID_Character(game::CHARACTER_ENUM::MIREL), 0);
  EXPECT_EQ(game::ManagerCrane::Get_ID_Character(game::CHARACTER_ENUM::DREK), 1);
  EXPECT_TRUE(game::ManagerCrane::Random_Position(2, 0, 0).empty());
}

}  // namespace
