/*
 * Builds small choice panels from JSON and checks how ChooseCarPanel deals vehicles onto its
 * buttons and judges the clicks. BuildPanel lays out the buttons with their slots, the figures and
 * one character; a frame then lets the panel deal, after which the buttons' p_car and the panel's
 * m_ListIndexBtn show the result. The wanted vehicle comes from GameManager's CarType, which is
 * set before the panel is built.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene_io/scene_builder.h"
#include "game/foundation/game_manager.h"
#include "game/journey/button_choose_car.h"
#include "game/journey/choose_car_panel.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::ButtonChooseCar;
using game::CAR_TYPE;
using game::ChooseCarPanel;
using nlohmann::json;

// Each button gets one slot for each of these, so any of these vehicles can be dealt to any
// button.
const std::vector<std::string> kCars = {"POLICE_CAR", "TANK", "CRANE", "JEEP"};

json Ref(const std::string& id, const std::string& type) { return {{"ref", id}, {"component", type}}; }

/// A panel with three buttons (slots for every vehicle of kCars), the
/// placed figures and the templates, and one character.
void BuildPanel(const std::vector<std::string>& placed, const std::vector<std::string>& templates,
                const std::vector<std::string>& buttonNames = {"Btn_1", "Btn_2", "Btn_3"}) {
  json objects = json::array();
  json buttons = json::array();
  for (std::size_t b = 0; b < buttonNames.size(); ++b) {
    const std::string id = "button" + std::to_string(b);
    json slots = json::array();
    json slotRefs = json::array();
    for (const auto& car : kCars) {
      // The id joins button and vehicle, as in "button0CRANE", because the slots of different
      // buttons share their names and references need unique ids. The slots of button b lie at x =
      // 10 b.
      slots.push_back({{"name", "Slot_" + car},
                       {"id", id + car},
                       {"transform", {{"position", {static_cast<float>(b) * 10.0f, 0, 0}}}},
                       {"components", {{{"type", "CarType"}, {"fields", {{"p_carType", car}}}}}}});
      slotRefs.push_back(Ref(id + car, "CarType"));
    }
    objects.push_back(
        {{"name", buttonNames[b]},
         {"id", id},
         {"components", {{{"type", "ButtonChooseCar"}, {"fields", {{"p_carTranforms", slotRefs}}}}}},
         {"children", slots}});
    buttons.push_back(Ref(id, "ButtonChooseCar"));
  }
  // Adds one figure per vehicle to the scene and returns the references to them in the same order.
  // The prefix keeps the ids of the two groups apart ("placed0", "template0"), and an empty list
  // gives an empty array.
  auto figures = [&objects](const std::vector<std::string>& cars, const std::string& prefix, bool active) {
    json refs = json::array();
    for (std::size_t i = 0; i < cars.size(); ++i) {
      const std::string id = prefix + std::to_string(i);
      objects.push_back({{"name", "Car_" + cars[i]},
                         {"id", id},
                         {"active", active},
                         {"components", {{{"type", "CarTruck"}, {"fields", {{"p_carType", cars[i]}}}}}}});
      refs.push_back(Ref(id, "CarTruck"));
    }
    return refs;
  };
  // Placed figures start visible and templates hidden, so a template shows up only through what
  // the panel makes of it.
  const json placedRefs = figures(placed, "placed", true);
  const json templateRefs = figures(templates, "template", false);
  objects.push_back(
      {{"name", "Character"}, {"id", "character"}, {"components", {{{"type", "CharacterChooseCar"}}}}});
  objects.push_back({{"name", "Panel"},
                     {"components",
                      {{{"type", "ChooseCarPanel"},
                        {"fields",
                         {{"p_buttons", buttons},
                          {"p_onScreenCar", placedRefs},
                          {"p_carTemplates", templateRefs},
                          {"p_chars", {Ref("character", "CharacterChooseCar")}}}}}}}});
  // This only creates the objects; the callers step a frame before they look at the dealt buttons.
  engine::SceneBuilder::BuildScene(json{{"objects", objects}}, "panel");
}

// Returns the buttons in the world's object order, which need not be the order of p_buttons.
std::vector<ButtonChooseCar*> Buttons() {
  std::vector<ButtonChooseCar*> out;
  for (engine::GameObject* go : engine::Engine::current().world().AllObjects()) {
    if (auto* b = go->GetComponent<ButtonChooseCar>()) out.push_back(b);
  }
  return out;
}

TEST(journey, PanelDealsTheWantedVehicleAndDistinctOthersOntoTheButtons) {
  // Kept outside the loop and filled with names, since the button objects of one round are gone
  // with that round's engine.
  std::set<std::string> wantedButtons;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    testing_support::TestEngine t;
    // Seeded before the panel deals, so that a failing seed named by the trace can be run again
    // alone.
    engine::Random::InitState(seed);
    game::GameManager::Instance()->CarType = CAR_TYPE::CRANE;
    BuildPanel({"POLICE_CAR", "TANK", "CRANE", "JEEP"}, {});
    t.Frame();
    std::set<const game::CarTruck*> figures;
    int wanted = 0;
    for (ButtonChooseCar* b : Buttons()) {
      // A button without a figure ends the whole test here, before the lines below would use it.
      ASSERT_TRUE(b->p_car);
      figures.insert(b->p_car.get());
      EXPECT_TRUE(b->p_car->gameObject()->activeSelf());
      // The figure hangs in the slot of its own vehicle, and that slot belongs to this very
      // button: button, slot, figure.
      EXPECT_EQ(b->p_car->transform()->parent()->gameObject()->GetComponent<game::CarType>()->p_carType,
                b->p_car->p_carType);
      EXPECT_EQ(b->p_car->transform()->parent()->parent(), b->transform());
      if (b->p_car->p_carType == CAR_TYPE::CRANE) {
        ++wanted;
        wantedButtons.insert(b->gameObject()->name());
      }
    }
    // The set holds pointers, so a figure dealt to two buttons would leave fewer than three
    // entries.
    EXPECT_EQ(figures.size(), 3u);
    EXPECT_EQ(wanted, 1);
    int shown = 0;
    // All four placed figures stay in the list; only their active state tells the dealt ones from
    // the one left over.
    for (const auto& car : ChooseCarPanel::Instance()->p_onScreenCar)
      shown += car->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);  // the figure left over is hidden
  }
  EXPECT_GT(wantedButtons.size(), 1u);  // the wanted vehicle does not always land on the same button
}

TEST(journey, PanelWrongPickSendsTheVehicleOffOnceAndARightPickClosesThePanel) {
  testing_support::TestEngine t;
  engine::Random::InitState(3);
  game::GameManager::Instance()->CarType = CAR_TYPE::CRANE;
  BuildPanel({"POLICE_CAR", "TANK", "CRANE"}, {});
  t.Frame();
  ChooseCarPanel* panel = ChooseCarPanel::Instance();
  ButtonChooseCar* wrong = nullptr;
  ButtonChooseCar* right = nullptr;
  // The conditional picks which of the two pointers is assigned. Two buttons hold wrong vehicles,
  // so `wrong` ends up as the later one. Three figures for three buttons ensure that p_car is set
  // on each.
  for (ButtonChooseCar* b : Buttons()) (b->p_car->p_carType == CAR_TYPE::CRANE ? right : wrong) = b;
  ASSERT_TRUE(wrong && right);
  // Read before the click, since the click takes this number out of m_ListIndexBtn: three entries
  // become two.
  const int index = panel->IndexOf(*wrong);
  wrong->OnClick();
  EXPECT_EQ(std::count(panel->m_ListIndexBtn.begin(), panel->m_ListIndexBtn.end(), index), 0);
  EXPECT_EQ(panel->m_ListIndexBtn.size(), 2u);
  // The vehicle leaves over time: it is still shown after 110 frames and must be hidden within the
  // next 20.
  t.Frames(110);
  EXPECT_TRUE(wrong->p_car->gameObject()->activeSelf());
  t.Frames(20);
  EXPECT_FALSE(wrong->p_car->gameObject()->activeSelf());
  wrong->OnClick();  // the second wrong tap only repeats the reaction
  EXPECT_EQ(panel->m_ListIndexBtn.size(), 2u);

  // The right pick removes its own number as well, so from the two left after the wrong pick one
  // remains.
  right->OnClick();
  EXPECT_TRUE(panel->isChoosed());
  EXPECT_EQ(panel->m_ListIndexBtn.size(), 1u);
  right->OnClick();  // ignored after the right pick
  EXPECT_EQ(panel->m_ListIndexBtn.size(), 1u);
}

TEST(journey, PanelWithoutTheWantedVehicleOrEnoughTemplatesLeavesButtonsEmptyAndQuiet) {
  testing_support::TestEngine t;
  game::GameManager::Instance()->CarType = CAR_TYPE::JEEP;
  // No jeep anywhere, one figure placed and one template for three buttons.
  BuildPanel({"POLICE_CAR"}, {"TANK"}, {"Btn_1", "Btn", "Btn_x"});
  t.Frame();
  ChooseCarPanel* panel = ChooseCarPanel::Instance();
  // The placed police car and one figure made from the tank template; a template serves once, so
  // the third button gets nothing.
  EXPECT_EQ(panel->p_onScreenCar.size(), 2u);
  int empty = 0;
  for (ButtonChooseCar* b : Buttons()) {
    if (!b->p_car) {
      ++empty;
      // Clicking a button without a vehicle must neither close the panel nor take its number away,
      // which the checks after the loop confirm.
      b->OnClick();  // nothing to judge
    }
  }
  EXPECT_EQ(empty, 1);
  EXPECT_FALSE(panel->isChoosed());
  EXPECT_EQ(panel->m_ListIndexBtn.size(), 3u);
  // Names without a number fall back to the button's place on the panel.
  const std::vector<ButtonChooseCar*> buttons = Buttons();
  // The expected numbers are 1, 2 and 3: "Btn_1" carries its number, while "Btn" and "Btn_x" take
  // their place in p_buttons counted from 1.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(panel->IndexOf(*panel->p_buttons[i]), static_cast<int>(i) + 1);
  }
}

}  // namespace
