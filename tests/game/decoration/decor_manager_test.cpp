/*
 * Checks the decoration manager against small generated scenes, from its colour and vehicle tables
 * to the tap, fly and pop sequence of the parts. A scene test opens a fresh engine, sets the
 * play's vehicle and character, lets the set-up run, and then reads object state back by name. The
 * tests that tap call the manager's button methods directly, and usually step until no effect runs
 * before they look at the result. Taps fall into three categories of two alternatives: buttons 1
 * and 2, 3 and 4, 5 and 6. The shared GameManager must be filled before the scene loads, because
 * the set-up reads it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/reflect/enum_info.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "engine/storage/text_asset.h"
#include "engine/ui/image.h"
#include "game/decoration/decor_manager.h"
#include "game/decoration/save_car_decor.h"
#include "game/foundation/game_manager.h"
#include "tests/game/decoration/decor_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CAR_TYPE;
using game::CHARACTER_ENUM;
using game::DecorManager;

// Turns 0 to 255 channels into the engine's 0 to 1 floats with full alpha, so Rgb(255, 185, 108)
// gives about (1.0, 0.7255, 0.4235, 1.0).
constexpr engine::Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          1.0f};
}

// The tolerance absorbs float rounding but still catches a table value that is off by one, since
// one 8-bit step is about 0.0039. Alpha is compared exactly and against 1, whatever the expected
// colour holds.
void ExpectColor(engine::Color actual, engine::Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_EQ(actual.a, 1.0f);
}

// Calls the static lookup without an engine or scene. The -1 row casts a number that is no vehicle
// and pins the fallback colour, which is the same as for 7 and 12.
TEST(decoration, BackdropColourOfEveryVehicle) {
  const struct {
    int car;
    engine::Color colour;
  } cases[] = {
      {0, Rgb(108, 217, 255)},  {1, Rgb(187, 234, 163)},  {2, Rgb(255, 210, 222)},  {3, Rgb(194, 189, 255)},
      {4, Rgb(255, 228, 198)},  {5, Rgb(112, 212, 252)},  {6, Rgb(180, 132, 211)},  {7, Rgb(255, 174, 197)},
      {8, Rgb(108, 217, 255)},  {9, Rgb(153, 226, 147)},  {10, Rgb(223, 196, 247)}, {11, Rgb(255, 194, 213)},
      {12, Rgb(255, 174, 197)}, {-1, Rgb(255, 174, 197)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.car);
    ExpectColor(DecorManager::GetColorBG(static_cast<CAR_TYPE>(c.car)), c.colour);
  }
}

/// "W1 W2 V1 V2": the wheels shown after the set-up.
std::string ShownWheels(testing_support::TestEngine& t) {
  // Walks the wheels in a fixed order, so the text can be compared directly with a table entry.
  // Set 1 becomes W and set 2 becomes V, followed by the last digit of the name: Wheel_1 and
  // Wheel2_1 shown give "W1 V1". Shown looks at a wheel's own flag, so set 2 is listed although
  // its group is still hidden.
  std::string out;
  for (const char* w : {"Wheel_1", "Wheel_2", "Wheel_3", "Wheel2_1", "Wheel2_2", "Wheel2_3"}) {
    if (!decor_test::Shown(t, w)) continue;
    const std::string name(w);
    if (!out.empty()) out += " ";
    out += (name.rfind("Wheel2_", 0) == 0 ? "V" : "W") + name.substr(name.size() - 1);
  }
  return out;
}

// Each row names the vehicle and the play's character, then what the set-up must leave behind. The
// scene's texture set belongs to OLKA and CRANE, so the rows for other pairs show that these
// settings do not depend on a matching set.
TEST(decoration, SetUpFollowsTheVehicleTable) {
  // Scale 1 also stands for "untouched": the scene's parts start at 1.
  const struct {
    CAR_TYPE car;
    CHARACTER_ENUM character;
    int page;
    const char* wheels;
    float scale;
    const char* upperLayer;  // "UI" untouched
    bool lowerShown;
    engine::Color button;
  } cases[] = {
      {CAR_TYPE::POLICE_CAR, CHARACTER_ENUM::OLKA, 4, "W1 W2 V1 V2", 1.0f, "UI", true, Rgb(255, 185, 108)},
      {CAR_TYPE::FOOD_TRUCK, CHARACTER_ENUM::OLKA, 8, "W1 W2 V1 V2", 0.9f, "UI", true, Rgb(255, 143, 172)},
      {CAR_TYPE::SCHOOL_BUS, CHARACTER_ENUM::TANSU, 7, "W1 W2 V1 V2", 0.7f, "UI", true, Rgb(255, 143, 172)},
      {CAR_TYPE::FIRE_TRUCK, CHARACTER_ENUM::OLKA, 3, "W1 W2 W3 V1 V2 V3", 0.7f, "UI", false,
       Rgb(255, 143, 172)},
      {CAR_TYPE::JEEP, CHARACTER_ENUM::DREK, 0, "W1 W2 V1 V2", 1.0f, "Shadow", true, Rgb(255, 143, 172)},
      {CAR_TYPE::AMBULANCE, CHARACTER_ENUM::MIREL, 6, "W1 W2 V1 V2", 1.0f, "UI", true, Rgb(108, 217, 255)},
      {CAR_TYPE::EXCAVATOR, CHARACTER_ENUM::OLKA, 5, "W1 V1", 1.0f, "Shadow", true, Rgb(155, 77, 136)},
      {CAR_TYPE::AGITATOR_TRUCK, CHARACTER_ENUM::OLKA, 11, "W1 W2 W3 V1 V2 V3", 0.7f, "UI", false,
       Rgb(255, 239, 174)},
      {CAR_TYPE::TANK, CHARACTER_ENUM::DREK, 1, "W1 V1", 1.0f, "Shadow", true, Rgb(255, 185, 92)},
      {CAR_TYPE::CRANE, CHARACTER_ENUM::OLKA, 2, "W1 W2 W3 V1 V2 V3", 0.8f, "UI", true, Rgb(136, 230, 255)},
      // The two vehicles whose decorating character is drawn: checked below by the draw.
      {CAR_TYPE::STEAMROLLER, CHARACTER_ENUM::OLKA, 9, "W1 V1", 1.0f, "Mask1", true, Rgb(255, 185, 108)},
      {CAR_TYPE::GARBAGE_TRUCK, CHARACTER_ENUM::OLKA, 10, "W1 W2 V1 V2", 0.7f, "Mask1", false,
       Rgb(251, 176, 59)},
  };
  // A new engine and scene per row keep the scales, layers and colours of one vehicle from leaking
  // into the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.car)));
    testing_support::TestEngine t;
    decor_test::Open(t, {}, c.car, c.character);
    DecorManager* d = DecorManager::ST_Instance();
    ASSERT_NE(d, nullptr);
    // The character is read back instead of taken from the row, because the steamroller and the
    // garbage truck draw theirs and two expectations below depend on the result.
    const std::string pimble = DecorManager::ST_NamePimble();
    EXPECT_EQ(DecorManager::ST_NameCar(), engine::EnumName(c.car));
    // The page number must reach both the manager and the shared GameManager, from which the album
    // takes its opening page.
    EXPECT_EQ(d->m_IndexSnapshot, c.page);
    EXPECT_EQ(game::GameManager::Instance()->p_IndexSnapshot, c.page);
    EXPECT_EQ(ShownWheels(t), c.wheels);
    float scale = c.scale;
    std::string layer = c.upperLayer;
    // These two overrides follow the draw: a garbage truck has scale 0.7 unless TANSU was drawn,
    // which makes it 0.6, and a steamroller moves its upper part to "Mask1" unless NUVIK was
    // drawn.
    if (c.car == CAR_TYPE::GARBAGE_TRUCK && pimble == "TANSU") scale = 0.6f;
    if (c.car == CAR_TYPE::STEAMROLLER && pimble == "NUVIK") layer = "UI";
    // The body's x and the first wheel's y are sampled from set 2, so both the body and the wheels
    // must have received the vehicle's scale.
    EXPECT_FLOAT_EQ(decor_test::Find(t, "VehicleBody2")->transform()->localScale().x, scale);
    EXPECT_FLOAT_EQ(decor_test::Find(t, "Wheel2_1")->transform()->localScale().y, scale);
    EXPECT_EQ(
        decor_test::Find(t, "UpperPartCar2")->GetComponent<engine::SpriteRenderer>()->sortingLayerName(),
        layer);
    EXPECT_EQ(decor_test::Shown(t, "UnderPartCar"), c.lowerShown);
    ExpectColor(decor_test::Find(t, "BtnSaveCar")->GetComponent<engine::Image>()->color(), c.button);
    // The backdrop sprite and the camera's clear colour must agree, otherwise the area outside the
    // sprite would show a different colour.
    ExpectColor(decor_test::Find(t, "Background")->GetComponent<engine::SpriteRenderer>()->color(),
                DecorManager::GetColorBG(c.car));
    ExpectColor(engine::Camera::main()->backgroundColor(), DecorManager::GetColorBG(c.car));
  }
}

// This pair has adjustments that the vehicle table does not cover. The first lower part must stay
// shown, which proves that the hiding is limited to set 2.
TEST(decoration, SchoolBusDecoratedByDrekTurnsItsSecondWheelAndDropsTheSecondLowerPart) {
  testing_support::TestEngine t;
  decor_test::Open(t, {}, CAR_TYPE::SCHOOL_BUS, CHARACTER_ENUM::DREK);
  EXPECT_FLOAT_EQ(decor_test::Find(t, "Wheel_2")->transform()->localEulerAngles().y, 180.0f);
  EXPECT_FALSE(decor_test::Shown(t, "UnderPartCar2"));
  EXPECT_TRUE(decor_test::Shown(t, "UnderPartCar"));
}

// The name stored under the vehicle's album key is left out of the draw, so a steamroller last
// stored with MIREL can give NUVIK or DREK. A stored name outside the vehicle's pool, such as
// OLKA, removes nothing.
TEST(decoration, SteamrollerAndGarbageTruckDrawTheirDecoratingCharacter) {
  const struct {
    CAR_TYPE car;
    const char* stored;
    std::set<std::string> allowed;
  } cases[] = {
      {CAR_TYPE::STEAMROLLER, "MIREL", {"NUVIK", "DREK"}},
      {CAR_TYPE::STEAMROLLER, "", {"NUVIK", "MIREL", "DREK"}},
      {CAR_TYPE::STEAMROLLER, "OLKA", {"NUVIK", "MIREL", "DREK"}},
      {CAR_TYPE::GARBAGE_TRUCK, "TANSU", {"NUVIK", "MIREL"}},
      {CAR_TYPE::GARBAGE_TRUCK, "NUVIK", {"MIREL", "TANSU"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.car)) + " " + c.stored);
    testing_support::TestEngine t;
    t.engine().preferences().SetString(game::GameManager::AlbumKey(c.car), c.stored);
    std::set<std::string> seen;
    // Comparing the whole set checks both directions: no unexpected name appears and no allowed
    // name is missing. With three equally likely names, the chance that 200 draws miss one is
    // negligible.
    for (int i = 0; i < 200; ++i) seen.insert(DecorManager::GetRandomPimble(c.car));
    EXPECT_EQ(seen, c.allowed);
  }
}

// The stored NUVIK is a decoy: for a vehicle without a draw, the album entry must not influence
// the name, and the play's DREK is used.
TEST(decoration, OtherVehiclesAreDecoratedByThePlaysCharacter) {
  testing_support::TestEngine t;
  t.engine().preferences().SetString(game::GameManager::AlbumKey(CAR_TYPE::JEEP), "NUVIK");
  decor_test::Open(t, {}, CAR_TYPE::JEEP, CHARACTER_ENUM::DREK);
  EXPECT_EQ(DecorManager::ST_NamePimble(), "DREK");
}

// The lookup is case-sensitive, and a name it does not know falls back to 0, the index of OLKA.
// That is why "olka" and "NONE" share its result.
TEST(decoration, CharacterIndexFollowsTheSceneOrder) {
  const std::pair<const char*, int> cases[] = {{"OLKA", 0},  {"DREK", 1}, {"TANSU", 2}, {"MIREL", 3},
                                               {"NUVIK", 4}, {"NONE", 0}, {"", 0},      {"olka", 0}};
  for (const auto& [name, index] : cases) EXPECT_EQ(DecorManager::GetIDPimble(name), index) << name;
}

// The position in the name list decides the slot, so a part that cannot be loaded must leave a
// null at its own index. If the list were closed up, Upper_1 would move from slot 2 to slot 1 and
// be taken for a wheel.
TEST(decoration, FailedPartBundleLeavesItsSlotEmptyAndTheOthersInPlace) {
  testing_support::TestEngine t;
  decor_test::SceneOptions o;
  o.partNames = {"Wheel_1", "Missing", "Upper_1", "", "", "", "Body_1", "Wheel_2"};
  decor_test::Open(t, o, CAR_TYPE::CRANE, CHARACTER_ENUM::OLKA);
  const game::CarDecorTexture& set = DecorManager::ST_Instance()->TextureDecor();
  ASSERT_EQ(set.CarParts.size(), 8u);
  const char* expected[] = {"Wheel_1", nullptr, "Upper_1", nullptr, nullptr, nullptr, "Body_1", "Wheel_2"};
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    const auto part = set.Part(k);
    if (expected[k] == nullptr) {
      EXPECT_EQ(part, nullptr);
    } else {
      // A fatal check, because the next line dereferences the part.
      ASSERT_NE(part, nullptr);
      EXPECT_EQ(part->name(), expected[k]);
    }
  }
  // The set-up finished: the sample car is shown and the parts took their places.
  EXPECT_TRUE(decor_test::Shown(t, "SampleCar"));
  // The set's second position is (0, 60, 0) and the car stands at y -98. Reading 60 in world space
  // shows that the position is applied as a world position; applied locally it would give -38.
  EXPECT_EQ(decor_test::Find(t, "UpperPartCar")->transform()->position().y, 60.0f);
}

// With a set of its own, the pair's sample vehicle shows with everything
// under it and the character picture takes its place; without one, the
// set-up leaves the scene as its data made it.
TEST(decoration, ImagesAreSetOnlyFromAMatchingTextureSet) {
  // The play is OLKA with CRANE in both rounds. Only the character named by the texture set
  // changes, so the second round has a set that does not match the pair.
  for (const bool withSet : {true, false}) {
    SCOPED_TRACE(withSet ? "matching set" : "no set for the pair");
    testing_support::TestEngine t;
    // The scene is put together by hand here instead of through Open, because it needs an extra
    // object and changed fields before it is written.
    decor_test::CopyBundles(t.content());
    decor_test::SceneOptions o;
    o.character = withSet ? "OLKA" : "DREK";
    nlohmann::json scene = decor_test::DecorScene(o);
    for (nlohmann::json& obj : scene["objects"]) {
      // The child starts inactive, so finding it shown proves that the set-up switches on what
      // lies under the sample car and not just the car itself.
      if (obj["name"] == "SampleCar") obj["children"] = {{{"name", "SampleWheel"}, {"active", false}}};
      if (obj["name"] == "DecorManager")
        obj["components"][0]["fields"]["p_PimbleDecor"] = decor_test::Ref("Pimble");
    }
    // The start at (5, 5) differs from the target (0, -0.11) on both axes, so an untouched picture
    // cannot pass for a placed one.
    scene["objects"].push_back(
        {{"name", "Pimble"}, {"id", "Pimble"}, {"transform", {{"position", {5, 5, 0}}}}});
    t.WriteScene("A", scene.dump());
    game::GameManager::Instance()->CarType = CAR_TYPE::CRANE;
    game::GameManager::Instance()->CharacterName = CHARACTER_ENUM::OLKA;
    t.engine().scenes().LoadScene("A");
    t.Frames(10);
    EXPECT_EQ(decor_test::Shown(t, "SampleWheel"), withSet);
    const engine::Vector3 pimble = decor_test::Find(t, "Pimble")->transform()->localPosition();
    EXPECT_FLOAT_EQ(pimble.x, withSet ? 0.0f : 5.0f);
    EXPECT_FLOAT_EQ(pimble.y, withSet ? -0.11f : 5.0f);
  }
}

// Runs one tap from each category with the texture set, the buttons or both left out, with and
// without the flight. Counting must go on regardless of what is missing.
TEST(decoration, MissingTextureSetOrButtonsNeitherCrashNorBlockThePlay) {
  const struct {
    bool withSet;
    bool withButtons;
    bool making1;
  } cases[] = {{false, true, false}, {false, true, true}, {true, false, true}, {false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.withSet) + std::to_string(c.withButtons) + std::to_string(c.making1));
    testing_support::TestEngine t;
    decor_test::SceneOptions o;
    o.withTextureSet = c.withSet;
    o.making1 = c.making1;
    if (!c.withButtons) o.buttons.clear();
    decor_test::Open(t, o, CAR_TYPE::CRANE, CHARACTER_ENUM::OLKA);
    DecorManager* d = DecorManager::ST_Instance();
    ASSERT_NE(d, nullptr);
    // Buttons 2, 4 and 5 belong to different categories, so the three taps bring the count to 4.
    // Settling between them matters because a tap during a pop is ignored.
    for (auto tap :
         {&DecorManager::OnClickButton2, &DecorManager::OnClickButton4, &DecorManager::OnClickButton5}) {
      (d->*tap)();
      decor_test::Settle(t);
      t.Frames(2);
    }
    EXPECT_EQ(d->p_CountClick, 4);
    // Without buttons nothing flies, so nothing lifts the block; with them the last pop lifts it.
    EXPECT_EQ(d->p_IsSave, c.making1 && !c.withButtons);
  }
}

using Tap = void (DecorManager::*)();
// Indexed by button number minus one, so the order must follow the numbering. Button 5 is
// kButtons[4].
constexpr Tap kButtons[] = {&DecorManager::OnClickButton1, &DecorManager::OnClickButton2,
                            &DecorManager::OnClickButton3, &DecorManager::OnClickButton4,
                            &DecorManager::OnClickButton5, &DecorManager::OnClickButton6};

// The first tap in a category counts and later ones in it do not, while the third category raises
// the count from 2 to 4. For "1 2 3", button 1 gives 1, button 2 adds nothing and button 3 gives
// 2. For "1 3 5" the count goes 1, 2, 4.
TEST(decoration, EachCategoryCountsOnceAndTheThirdStartsTheCheer) {
  const struct {
    const char* label;
    std::vector<int> buttons;
    int count;
  } cases[] = {
      {"1 1", {1, 1}, 1},      {"1 2", {1, 2}, 1},      {"1 2 3", {1, 2, 3}, 2},
      {"1 3 5", {1, 3, 5}, 4}, {"6 4 2", {6, 4, 2}, 4}, {"all", {1, 2, 3, 4, 5, 6}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    decor_test::Open(t, {}, CAR_TYPE::CRANE, CHARACTER_ENUM::OLKA);
    DecorManager* d = DecorManager::ST_Instance();
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
      (d->*kButtons[c.buttons[i] - 1])();
      decor_test::Settle(t);
    }
    EXPECT_EQ(d->p_CountClick, c.count);
  }
}

// One frame is enough to start the pop here, and the assertion makes sure the second tap really
// falls into it. Button 6 is of a new category and would otherwise raise the count to 2. After the
// pop, p_IsSave must be false again.
TEST(decoration, TapDuringAPopNeitherCountsNorChangesAPart) {
  testing_support::TestEngine t;
  decor_test::Open(t, {}, CAR_TYPE::CRANE, CHARACTER_ENUM::OLKA);
  DecorManager* d = DecorManager::ST_Instance();
  d->OnClickButton2();
  t.Frame();
  ASSERT_TRUE(d->IsEnlargementPartCar());
  d->OnClickButton6();
  EXPECT_EQ(d->p_CountClick, 1);
  EXPECT_TRUE(decor_test::Shown(t, "VehicleBody"));
  decor_test::Settle(t);
  EXPECT_FALSE(d->p_IsSave);
}

// Runs the six buttons with and without the flight. After settling, both modes must end in the
// same state: the chosen alternative shown, its counterpart hidden.
TEST(decoration, EachButtonShowsItsAlternativeAndHidesTheOther) {
  const struct {
    int button;
    const char* shown;
    const char* hidden;
  } cases[] = {
      {1, "Wheel", "Wheel2"},
      {2, "Wheel2", "Wheel"},
      {3, "UpperAndUnder1", "UpperAndUnder2"},
      {4, "UpperAndUnder2", "UpperAndUnder1"},
      {5, "VehicleBody2", "VehicleBody"},
      {6, "VehicleBody", "VehicleBody2"},
  };
  for (bool making1 : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.button) + (making1 ? " flying" : " at once"));
      testing_support::TestEngine t;
      decor_test::SceneOptions o;
      o.making1 = making1;
      decor_test::Open(t, o, CAR_TYPE::CRANE, CHARACTER_ENUM::OLKA);
      DecorManager* d = DecorManager::ST_Instance();
      // Taken before the tap because the pop changes the scale for a while and has to return to
      // exactly this value.
      const engine::Vector3 restScale = decor_test::Find(t, c.shown)->transform()->localScale();
      (d->*kButtons[c.button - 1])();
      // The first tap hides the sample car; without the flight the other part goes at once.
      EXPECT_FALSE(decor_test::Shown(t, "SampleCar"));
      // With the flight on, the other part is still on its way back at this moment, so its state
      // is checked after settling.
      if (!making1) {
        EXPECT_FALSE(decor_test::Shown(t, c.hidden));
      }
      decor_test::Settle(t);
      EXPECT_TRUE(decor_test::Shown(t, c.shown));
      EXPECT_FALSE(decor_test::Shown(t, c.hidden));
      const engine::Transform* shown = decor_test::Find(t, c.shown)->transform();
      EXPECT_EQ(shown->localScale(), restScale);
    }
  }
}

TEST(decoration, TapDuringAFlyBackFinishesItSoOnlyTheChosenAlternativeShows) {
  testing_support::TestEngine t;
  decor_test::SceneOptions o;
  o.making1 = true;
  // Button 2 sits on the parts (its fly-in ends at once); button 1 is far,
  // so set 1 is still flying back when the pop of set 2 has ended.
  o.buttons = {{-5000, -98}, {0, -98}, {-600, 0}, {-600, -150}, {-600, -300}, {-600, -450}};
  decor_test::Open(t, o, CAR_TYPE::CRANE, CHARACTER_ENUM::OLKA);
  DecorManager* d = DecorManager::ST_Instance();
  // The resting place is recorded before anything flies, to check that an interrupted fly-back
  // leaves no offset behind.
  const engine::Vector3 rest = decor_test::Find(t, "Wheel")->transform()->position();
  d->OnClickButton2();
  // Steps until the fly-in and pop of set 2 are over while the fly-back of set 1 still runs. The
  // limit of 300 frames ends the loop if an effect hangs, and the assertion then confirms that the
  // wanted overlap was reached.
  for (int i = 0; i < 300 && (d->IsEnlargementPartCar() || d->IsMovePartCarEnlargement()); ++i) t.Frame();
  ASSERT_TRUE(d->IsMovePartCarAbatement());
  d->OnClickButton1();
  decor_test::Settle(t, 600);
  EXPECT_TRUE(decor_test::Shown(t, "Wheel"));
  EXPECT_FALSE(decor_test::Shown(t, "Wheel2"));
  const engine::Transform* wheel = decor_test::Find(t, "Wheel")->transform();
  // Position, scale and p_IsSave together show that the cut-off flight was completed and not just
  // stopped midway.
  EXPECT_EQ(wheel->position(), rest);
  EXPECT_FLOAT_EQ(wheel->localScale().x, 1.0f);
  EXPECT_FALSE(d->p_IsSave);
}

// The buttons sit at (0, -98), where the car stands, so the fly-in starts at its target. It must
// still count as arrived and go on to the pop, since p_IsSave would otherwise stay set.
TEST(decoration, FlyInOfZeroLengthArrivesAndPops) {
  testing_support::TestEngine t;
  decor_test::SceneOptions o;
  o.making1 = true;
  o.buttons = {{0, -98}, {0, -98}, {0, -98}, {0, -98}, {0, -98}, {0, -98}};
  decor_test::Open(t, o, CAR_TYPE::CRANE, CHARACTER_ENUM::OLKA);
  DecorManager* d = DecorManager::ST_Instance();
  d->OnClickButton2();
  t.Frames(2);
  EXPECT_TRUE(d->IsEnlargementPartCar());
  decor_test::Settle(t);
  EXPECT_FALSE(d->p_IsSave);
  EXPECT_TRUE(decor_test::Shown(t, "Wheel2"));
  EXPECT_FLOAT_EQ(decor_test::Find(t, "Wheel2")->transform()->localScale().x, 1.0f);
}

// The flag is static and outlives a scene, so it is raised before loading to act as a leftover. If
// the set-up did not clear it, the tap on button 2 would be refused and Wheel2 would stay hidden.
TEST(decoration, PhotoOfAnEarlierVisitDoesNotBlockTheParts) {
  testing_support::TestEngine t;
  game::SaveCarDecor::ST_IsSnapshot() = true;
  decor_test::SceneOptions o;
  o.withSaveCar = false;  // the manager alone must clear it
  decor_test::Open(t, o, CAR_TYPE::CRANE, CHARACTER_ENUM::OLKA);
  EXPECT_FALSE(game::SaveCarDecor::ST_IsSnapshot());
  DecorManager::ST_Instance()->OnClickButton2();
  decor_test::Settle(t);
  EXPECT_TRUE(decor_test::Shown(t, "Wheel2"));
}

}  // namespace
