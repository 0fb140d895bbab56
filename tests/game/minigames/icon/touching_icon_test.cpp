#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "game/foundation/game_manager.h"
#include "game/minigames/construction_food_jeep/agitator/minigame_agitator.h"
#include "game/minigames/construction_food_jeep/food_truck/character_food.h"
#include "game/minigames/construction_food_jeep/food_truck/food.h"
#include "game/minigames/construction_food_jeep/food_truck/minigame_food_truck.h"
#include "game/minigames/construction_food_jeep/icon/cache_food.h"
#include "tests/game/minigames/icon/icon_test_support.h"

namespace {

using game::CAR_TYPE;
using game::ITEM_TYPE;
using icon_test::Seconds;

// Looked up on each call and not kept, because table tests build a new engine for every case. An
// input system must be current when this is called.
engine::InputSystem& Input() { return *engine::InputSystem::current(); }

// The food truck's manager with a judge that records what it was given.
class RecordingFoodTruck : public game::MinigameFoodTruck {
 public:
  std::vector<game::FOOD_TYPE> given;
  // The base method is not called, so a food handed over starts no serving and the tests see the
  // bare call.
  void OnClickFoodIcon(game::FOOD_TYPE foodType, game::TouchingIcon& /*icon*/) override {
    given.push_back(foodType);
  }
};

// A mixer with only its drop box, on the right of the row.
game::MinigameAgitator* MakeMixer() {
  // NumItem() is 2 while nothing has been accepted and 1 after one material, which is how the
  // tests tell an answered tap or drop from an ignored one. The box covers x 350 to 650 and y 50
  // to 350, well away from the icon's home at (-450, -300).
  auto* mixer = engine::GameObject::Create("Mixer")->AddComponent<game::MinigameAgitator>();
  mixer->p_boxAgitator = icon_test::MakeBox({500, 200, 0}, {300, 300});
  mixer->p_wrongItems = {ITEM_TYPE::RAC, ITEM_TYPE::SOAP};
  return mixer;
}

struct OneIcon {
  icon_test::IconRig rig;
  game::TouchingIcon* icon = nullptr;
  game::Item* item = nullptr;
  engine::Vector3 home{};
};

// The camera has to exist before any world position is fed to the pointer. Home is read after the
// first frame and works out as the row's (0, -300, 0) plus the icon's (-450, 0, -5), so (-450,
// -300, -5).
OneIcon MakeOneIcon(testing_support::TestEngine& t, ITEM_TYPE type = ITEM_TYPE::SAND) {
  OneIcon o;
  icon_test::MakeCamera();
  o.rig = icon_test::MakeIcons(1);
  o.icon = o.rig.icons[0];
  o.item = icon_test::MakeItem(type);
  icon_test::Fill(*o.icon, *o.item);
  t.Frame();
  o.home = o.icon->transform()->position();
  return o;
}

TEST(minigames, IconFliesHomeQuickerFromFarAway) {
  struct Case {
    float distance;
    float seconds;
  };
  // The distance of 250 still takes the slower 0.4 s and 300 takes 0.3 s, so the quick flight
  // starts somewhere above 250.
  for (const Case& c : {Case{300, 0.3f}, Case{100, 0.4f}, Case{250, 0.4f}}) {
    SCOPED_TRACE(c.distance);
    testing_support::TestEngine t;
    OneIcon o = MakeOneIcon(t);
    o.icon->transform()->set_position(o.home + engine::Vector3{c.distance, 0, 0});
    o.icon->ReturnPosition();
    // Checks two 10 ms frames either side of the expected end: for 0.3 s the icon is still away
    // after 28 frames and exactly home after 32.
    Seconds(t, c.seconds - 0.02f);
    EXPECT_NE(o.icon->transform()->position(), o.home);
    Seconds(t, 0.04f);
    EXPECT_EQ(o.icon->transform()->position(), o.home);
  }
}

TEST(minigames, IconDraggedIsDrawnAboveAllAndTakesItsPlaceBackAfterTheReturn) {
  testing_support::TestEngine t;
  // This test makes no manager, so the vehicle type is set by hand.
  game::GameManager::Instance()->CarType = CAR_TYPE::AGITATOR_TRUCK;
  OneIcon o = MakeOneIcon(t);
  Input().PressWorld(o.home);
  t.Frame();
  Input().MoveWorld({-200, 100, 0});
  t.Frame();
  Input().MoveWorld({-100, 150, 0});
  t.Frame();
  EXPECT_TRUE(o.icon->IsDragging());
  EXPECT_EQ(o.item->p_skeAnim->renderer().sortingOrder, game::TouchingIcon::kDragSortingOrder);
  // The icon leaves its row for the root while dragged. The root sits at the origin with scale 1,
  // so the local position read next equals the pointer's world position, and z goes from -5 to 0.
  EXPECT_EQ(o.icon->transform()->parent(), o.rig.root->transform());
  const engine::Vector3 dragged = o.icon->transform()->localPosition();
  EXPECT_NEAR(dragged.x, -100.0f, 0.1f);
  EXPECT_NEAR(dragged.y, 150.0f, 0.1f);
  EXPECT_EQ(dragged.z, 0.0f);

  Input().ReleaseWorld({-100, 150, 0});  // outside the box: home
  Seconds(t, 0.5f);
  EXPECT_FALSE(o.icon->IsDragging());
  // 7 is the order MakeItem gives by default, so the drag has to remember the old order and put it
  // back.
  EXPECT_EQ(o.item->p_skeAnim->renderer().sortingOrder, 7);
  EXPECT_EQ(o.icon->transform()->parent(), o.rig.row->transform());
  EXPECT_EQ(o.icon->transform()->position(), o.home);
}

TEST(minigames, IconDropGoesWhereThePlaysVehicleSays) {
  enum class Manager { FoodTruck, Mixer, None };
  struct Case {
    const char* label;
    Manager manager;
    bool onTarget;     ///< released over the front customer or the drop box
    bool customerBox;  ///< the front customer has a hit box
    bool judged;
    bool home;  ///< back home half a second after the release
  };
  // A judged food still sends its icon home, while a material accepted by the mixer stays away.
  // With another vehicle nobody judges the drop and nothing starts a return, so the icon stays
  // where it was let go.
  const Case cases[] = {
      {"food on the customer", Manager::FoodTruck, true, true, true, true},
      {"food elsewhere", Manager::FoodTruck, false, true, false, true},
      {"food on a customer without a hit box", Manager::FoodTruck, true, false, false, true},
      {"material in the box", Manager::Mixer, true, true, true, false},
      {"material outside the box", Manager::Mixer, false, true, false, true},
      {"another vehicle", Manager::None, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    const engine::Vector3 target{500, 200, 0};
    RecordingFoodTruck* truck = nullptr;
    game::MinigameAgitator* mixer = nullptr;
    if (c.manager == Manager::FoodTruck) {
      truck = engine::GameObject::Create("FoodTruck")->AddComponent<RecordingFoodTruck>();
      auto* customer = kit_test::At("Customer", target)->AddComponent<game::CharacterFood>();
      if (c.customerBox) customer->p_bound = icon_test::MakeBox(target, {300, 300});
      // The only customer in the queue is also the front one, the one a drop is tested against.
      truck->m_queue.emplace_back(customer);
    } else if (c.manager == Manager::Mixer) {
      mixer = MakeMixer();
    } else {
      game::GameManager::Instance()->CarType = CAR_TYPE::JEEP;
    }
    OneIcon o = MakeOneIcon(t);
    auto* food = o.item->gameObject()->AddComponent<game::Food>();
    food->p_type = game::FOOD_TYPE::KEM;

    const engine::Vector3 release = c.onTarget ? target : engine::Vector3{-300, 250, 0};
    // The drag is spread over 10 steps, and 12 frames are enough to include the release.
    Input().DragWorld(o.home, release, 10);
    t.Frames(12);
    if (truck != nullptr) {
      EXPECT_EQ(truck->given.size(), c.judged ? 1u : 0u);
      if (c.judged) {
        EXPECT_EQ(truck->given[0], game::FOOD_TYPE::KEM);
      }
    }
    if (mixer != nullptr) {
      EXPECT_EQ(o.icon->IsClicked(), c.judged);
      EXPECT_EQ(mixer->NumItem(), c.judged ? 1 : 2);
    }
    // Both release points lie more than 500 from home, so a return takes 0.3 s and is over by now.
    Seconds(t, 0.45f);
    EXPECT_EQ(o.icon->transform()->position() == o.home, c.home);
  }
}

TEST(minigames, IconTapIsIgnoredWithoutItemWhenGivenAndDuringItsOwnDrag) {
  struct Case {
    const char* label;
    std::function<void(OneIcon&)> before;
    bool drag;  ///< a short drag released over the icon instead of a tap
    bool answered;
  };
  // The drag row moves only 20 units, so the release is still over the 200 wide icon and could
  // pass for a tap. It must not count as one.
  const Case cases[] = {
      {"a plain tap", [](OneIcon&) {}, false, true},
      {"no item", [](OneIcon& o) { o.icon->SetIconObject(nullptr); }, false, false},
      {"already given", [](OneIcon& o) { o.icon->SetIsClicked(true); }, false, false},
      {"its own drag", [](OneIcon&) {}, true, false},
      {"drag switched off, tapped", [](OneIcon& o) { o.icon->p_disableDrag = true; }, false, true},
      {"another vehicle's play", [](OneIcon&) { game::GameManager::Instance()->CarType = CAR_TYPE::JEEP; },
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    game::MinigameAgitator* mixer = MakeMixer();
    OneIcon o = MakeOneIcon(t);
    // Runs after the mixer and icon are built, so the vehicle type set by the last row is the one
    // in force at the tap.
    c.before(o);
    if (c.drag) {
      Input().DragWorld(o.home, o.home + engine::Vector3{20, 0, 0}, 3);
      t.Frames(5);
    } else {
      Input().TapWorld(o.home);
      t.Frames(2);
    }
    EXPECT_EQ(mixer->NumItem(), c.answered ? 1 : 2);
  }
}

TEST(minigames, IconGivesItsFoodByTapUnlessAServeRuns) {
  testing_support::TestEngine t;
  auto* truck = engine::GameObject::Create("FoodTruck")->AddComponent<RecordingFoodTruck>();
  OneIcon o = MakeOneIcon(t);
  o.item->gameObject()->AddComponent<game::Food>()->p_type = game::FOOD_TYPE::COCA;
  Input().TapWorld(o.home);
  t.Frames(2);
  ASSERT_EQ(truck->given, std::vector<game::FOOD_TYPE>{game::FOOD_TYPE::COCA});

  // From here a serve is running, and both a tap and a drag must be refused. The count stays at
  // the one food given before.
  truck->SetIsProcessing(true);
  Input().TapWorld(o.home);
  t.Frames(2);
  Input().DragWorld(o.home, {-300, 250, 0}, 10);
  t.Frames(12);
  EXPECT_EQ(truck->given.size(), 1u);
  EXPECT_FALSE(o.icon->IsDragging());
  EXPECT_EQ(o.icon->transform()->position(), o.home);
}

TEST(minigames, IconWithDragSwitchedOffStaysInPlace) {
  testing_support::TestEngine t;
  MakeMixer();
  OneIcon o = MakeOneIcon(t);
  o.icon->p_disableDrag = true;
  Input().DragWorld(o.home, {-300, 250, 0}, 10);
  t.Frames(12);
  EXPECT_FALSE(o.icon->IsDragging());
  // The exact position is the telling check: an icon that had followed the pointer would still be
  // flying back this soon after the release.
  EXPECT_EQ(o.icon->transform()->position(), o.home);
}

TEST(minigames, IconRefusesADragBegunWhileItFliesHome) {
  testing_support::TestEngine t;
  MakeMixer();
  OneIcon o = MakeOneIcon(t);
  Input().DragWorld(o.home, {-300, 250, 0}, 10);
  t.Frames(11);  // released: the return runs
  const engine::Vector3 midFlight = o.icon->transform()->position();
  ASSERT_NE(midFlight, o.home);
  // The finger lands on the icon in mid-flight and stays down until the return has ended, so the
  // refusal must hold for the whole press.
  Input().PressWorld(midFlight);
  t.Frame();
  Input().MoveWorld(midFlight + engine::Vector3{0, 60, 0});
  t.Frame();
  Seconds(t, 0.5f);  // the return ends under the held finger
  Input().ReleaseWorld(midFlight + engine::Vector3{0, 60, 0});
  t.Frame();
  EXPECT_FALSE(o.icon->IsDragging());
  // A drag accepted in flight could record the mid-flight place as home. Home, position, parent
  // and sorting order must therefore all be the original ones.
  EXPECT_EQ(o.icon->HomePosition(), o.home);
  EXPECT_EQ(o.icon->transform()->position(), o.home);
  EXPECT_EQ(o.icon->transform()->parent(), o.rig.row->transform());
  EXPECT_EQ(o.item->p_skeAnim->renderer().sortingOrder, 7);

  // And it still answers a drag afterwards.
  Input().DragWorld(o.home, {-300, 250, 0}, 10);
  // Stops after 8 frames of a 10-step drag, while the finger is still down.
  t.Frames(8);
  EXPECT_TRUE(o.icon->IsDragging());
}

TEST(minigames, IconMarkCallsBackWhenDrawnOrAtOnceWhenItCannotBe) {
  enum class Mark { Drawn, Missing, WithoutAnimation };
  struct Case {
    const char* label;
    Mark mark;
    bool shows;
  };
  // A mark without an animation still counts as showing, although its callback comes at once.
  // Without a mark the callback also comes at once, but nothing shows.
  for (const Case& c : {Case{"drawn", Mark::Drawn, true}, Case{"no mark", Mark::Missing, false},
                        Case{"nothing to draw", Mark::WithoutAnimation, true}}) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    OneIcon o = MakeOneIcon(t);
    if (c.mark == Mark::Missing) {
      o.icon->p_drawV = {};
      o.icon->p_drawX = {};
    } else if (c.mark == Mark::WithoutAnimation) {
      o.icon->p_drawV = icon_test::MakeMark<game::V_Drawner>(o.icon->transform(), false);
      o.icon->p_drawX = icon_test::MakeMark<game::X_Drawner>(o.icon->transform(), false);
      // Gives the replacement marks a frame of their own before they are used.
      t.Frame();
    }
    int ticks = 0;
    int crosses = 0;
    o.icon->ShowV([&ticks] { ++ticks; });
    o.icon->ShowX([&crosses] { ++crosses; });
    EXPECT_EQ(o.icon->ShowingSymbol(), c.shows);
    const int atOnce = c.mark == Mark::Drawn ? 0 : 1;
    EXPECT_EQ(ticks, atOnce);
    EXPECT_EQ(crosses, atOnce);
    Seconds(t, icon_test::kMarkSeconds + 0.1f);
    // Read again after the drawing time to show that a callback which came at once is not
    // repeated.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(crosses, 1);

    o.icon->ResetValue();
    EXPECT_FALSE(o.icon->ShowingSymbol());
    if (o.icon->p_drawV) {
      EXPECT_FALSE(o.icon->p_drawV->activeSelf());
      EXPECT_FALSE(o.icon->p_drawX->activeSelf());
    }
  }
}

TEST(minigames, IconPutsItsFoodIntoTheSlotOfItsKind) {
  testing_support::TestEngine t;
  OneIcon o = MakeOneIcon(t);
  auto* slots = o.icon->gameObject()->AddComponent<game::CacheFood>();
  engine::GameObject* kemSlot = nullptr;
  // The matching slot is added second, so taking simply the first slot would fail. The two lie 80
  // apart, which makes the position check tell them apart too.
  for (auto [kind, x] : {std::pair{game::FOOD_TYPE::COCA, -40.0f}, std::pair{game::FOOD_TYPE::KEM, 40.0f}}) {
    auto* slot = kit_test::At("FoodSlot", o.home + engine::Vector3{x, 0, 0});
    slot->transform()->SetParent(o.icon->transform(), true);
    slot->AddComponent<game::FoodType>()->p_foodType = kind;
    slots->p_foodPositons.emplace_back(slot->GetComponent<game::FoodType>());
    if (kind == game::FOOD_TYPE::KEM) kemSlot = slot;
  }
  o.item->gameObject()->AddComponent<game::Food>()->p_type = game::FOOD_TYPE::KEM;
  o.icon->SetSpawnPosition();
  EXPECT_EQ(o.item->transform()->parent(), kemSlot->transform());
  EXPECT_EQ(o.item->transform()->position(), kemSlot->transform()->position());

  // No item: nothing, and no scale tween either.
  o.icon->SetIconObject(nullptr);
  o.icon->SetSpawnPosition();
  bool scaled = false;
  // The callback is dropped along with the tween when there is no item, so a caller cannot count
  // on it to continue. The wait is twice the tween's 0.1 s.
  o.icon->ScaleObject({0, 0, 0}, 0.1f, [&scaled] { scaled = true; });
  Seconds(t, 0.2f);
  EXPECT_FALSE(scaled);
}

}  // namespace
