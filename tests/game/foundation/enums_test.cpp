/*
 * Checks that the game's enumerations keep their names, numeric values and ordering through the
 * reflection layer, and that the scene tables and sorting-layer ids keyed by them agree. Small
 * templates take the enumeration as a type argument and compare name, value and parse result; two
 * type lists feed one of them with whole groups of enumerations. The last tests swap the resolver
 * held statically by CTagLayerData, so they put it back to the default through the destructor of
 * RecordingResolver.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/reflect/enum_info.h"
#include "game/foundation/anim_collection.h"
#include "game/foundation/enum_collection.h"
#include "game/foundation/framework_enums.h"
#include "game/foundation/global_define.h"
#include "game/foundation/tag_layer_data.h"

namespace {

namespace anim = game::AnimCollection;
namespace fw = game::ENumCollection;

// Pins one member from three sides: its number, the name reflected from it, and the member parsed
// back from that name. The number is written out by the caller, so reordering or renumbering the
// enumeration fails here even when name and parse still agree.
template <typename E>
void ExpectMember(E member, std::string_view name, std::int32_t value) {
  // Failures are reported at the lines of this helper, so the trace is what tells which member was
  // being checked.
  SCOPED_TRACE(std::string(name));
  EXPECT_EQ(static_cast<std::int32_t>(member), value);
  EXPECT_EQ(engine::EnumName(member), name);
  EXPECT_EQ(engine::EnumParse<E>(name), member);
}

// Collects names in the order of their values. The views are not copies, so they rely on the
// reflection data outliving the vector.
template <typename E>
std::vector<std::string_view> AscendingNames() {
  std::vector<std::string_view> names;
  for (const auto& m : engine::EnumAscending<E>()) names.push_back(m.name);
  return names;
}

TEST(foundation, NamesKeepCaseDigitsAndNegativeValues) {
  ExpectMember(game::DIRECTION::Up, "Up", 0);
  ExpectMember(game::SortingplayerName::cloud0, "cloud0", 0);
  ExpectMember(game::SortingplayerName::mask2, "mask2", 8);
  ExpectMember(game::SortingplayerName::l15, "l15", 29);
  ExpectMember(fw::GAME_ASSET_TYPE::skeleton, "skeleton", 3);
  ExpectMember(fw::QuorlixApps::PimbleCar, "PimbleCar", 9);
  ExpectMember(game::BUTTON_FUNTION::HOME, "HOME", 0);
  ExpectMember(game::BUTTON_FUNTION::BACK, "BACK", 1);
  ExpectMember(game::BUTTON_FUNTION::NEXT, "NEXT", 2);
  ExpectMember(game::BUTTON_FUNTION::RETRY, "RETRY", 3);
  ExpectMember(anim::STEAMROLLER::Fun, "Fun", -2);
  ExpectMember(anim::STEAMROLLER::Idle, "Idle", -3);
  ExpectMember(anim::AMBULANCE::Run, "Run", -1);
  ExpectMember(anim::GARBAGE_TRUCK::Idle, "Idle", -2);
  ExpectMember(anim::OLKA::Olka_Tank_Frie, "Olka_Tank_Frie", 16);
  ExpectMember(anim::BOT::Steamoller_Bot_Bay_2, "Steamoller_Bot_Bay_2", 49);
  ExpectMember(anim::DREK_AGITATOR::Drek_Suprise, "Drek_Suprise", 0);
}

// A failed parse gives a result that tests as false. Case, a trailing space and an empty text each
// count as a mismatch; nothing is trimmed or folded.
TEST(foundation, ParsingIsExactAndCaseSensitive) {
  EXPECT_FALSE(engine::EnumParse<game::DIRECTION>("up"));
  EXPECT_FALSE(engine::EnumParse<game::DIRECTION>("UP"));
  EXPECT_FALSE(engine::EnumParse<game::DIRECTION>("Up "));
  EXPECT_FALSE(engine::EnumParse<game::DIRECTION>(""));
  EXPECT_FALSE(engine::EnumParse<game::SortingplayerName>("Cloud0"));
  EXPECT_FALSE(engine::EnumParse<game::SortingplayerName>("L15"));
  // The layers end at l15, so l16 is the first name past the end.
  EXPECT_FALSE(engine::EnumParse<game::SortingplayerName>("l16"));
  EXPECT_FALSE(engine::EnumParse<fw::GAME_ASSET_TYPE>("Skeleton"));
  EXPECT_FALSE(engine::EnumParse<game::BUTTON_FUNTION>("home"));
  EXPECT_FALSE(engine::EnumParse<anim::STEAMROLLER>("fun"));
  EXPECT_FALSE(engine::EnumParse<anim::HAMBERGER>("FoodTruck_Hamburger_wait"));
  // Configuration values that name no member fall back to member 0.
  EXPECT_EQ(engine::EnumParseOrDefault<fw::BUNLDE_SET_TYPE>("merge"), fw::BUNLDE_SET_TYPE::SEPARATE);
}

// EnumAscending sorts by value while EnumDeclared keeps source order, and the SCHOOL_BUS case
// tells them apart: its negative members come first when sorted but not when declared.
TEST(foundation, IterationYieldsAscendingValues) {
  EXPECT_EQ(AscendingNames<game::GAME_MODE>(), (std::vector<std::string_view>{"PUZZLE", "MINIGAME"}));
  EXPECT_EQ(AscendingNames<game::CAR_TYPE>(),
            (std::vector<std::string_view>{"POLICE_CAR", "FOOD_TRUCK", "SCHOOL_BUS", "FIRE_TRUCK", "JEEP",
                                           "STEAMROLLER", "GARBAGE_TRUCK", "AMBULANCE", "EXCAVATOR",
                                           "AGITATOR_TRUCK", "TANK", "CRANE"}));
  // Declared Fun, Sch_lac, Run, Idle, Stop: the driving members sort first.
  EXPECT_EQ(AscendingNames<anim::SCHOOL_BUS>(),
            (std::vector<std::string_view>{"Idle", "Stop", "Run", "Fun", "Sch_lac"}));
  EXPECT_EQ(engine::EnumDeclared<anim::SCHOOL_BUS>().front().name, "Fun");
}

// UI is 14, so l1 is 15 and l15 is 14 + 15 = 29. With values running from 0 to 29 the enumeration
// has 30 members, which the final size check pins.
TEST(foundation, SortingLayerMembersAfterUiAreLPlusOffset) {
  EXPECT_EQ(engine::EnumParse<game::SortingplayerName>("UI"), game::SortingplayerName{14});
  for (std::int32_t n = 1; n <= 15; ++n) {
    const std::string name = "l" + std::to_string(n);
    EXPECT_EQ(engine::EnumParse<game::SortingplayerName>(name), game::SortingplayerName{14 + n}) << name;
  }
  EXPECT_EQ(engine::EnumDeclared<game::SortingplayerName>().size(), 30U);
}

// The tables are indexed by the number of the vehicle, so their order must match CAR_TYPE. The
// numbers 12 and -1 name no vehicle and must give an empty name instead of reading outside the
// table.
TEST(foundation, SceneTablesFollowCarTypeOrder) {
  namespace gd = game::GlobalDefine;
  struct Case {
    game::CAR_TYPE car;
    std::string_view minigame;
    std::string_view choose;
  };
  const Case cases[] = {
      {game::CAR_TYPE::POLICE_CAR, "PimbleCar_MG_Police", "Choose_Police"},
      {game::CAR_TYPE::SCHOOL_BUS, "PimbleCar_MG_School_Bus", "Choose_Schoolbus"},
      {game::CAR_TYPE::GARBAGE_TRUCK, "PimbleCar_MG_GarbageTruck", "Choose_TrashCar"},
      {game::CAR_TYPE::AGITATOR_TRUCK, "PimbleCar_MG_Agitator", "Choose_Agitator"},
      {game::CAR_TYPE::CRANE, "PimbleCar_MG_Crane", "Choose_Crane"},
      {game::CAR_TYPE{12}, "", ""},
      {game::CAR_TYPE{-1}, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.car));
    EXPECT_EQ(gd::MinigameScene(c.car), c.minigame);
    EXPECT_EQ(gd::ChooseScene(c.car), c.choose);
  }
  // Reads the arrays directly, past the lookup functions, to show that the position itself equals
  // the enumeration value.
  EXPECT_EQ(gd::kMinigameScenes[static_cast<std::size_t>(game::CAR_TYPE::TANK)], gd::PIMBLECAR_MINIGAME_TANK);
  EXPECT_EQ(gd::kChooseScenes[static_cast<std::size_t>(game::CAR_TYPE::STEAMROLLER)], gd::CHOOSE_Steamroller);
}

using AnimFamilies =
    std::tuple<anim::OLKA, anim::MIREL, anim::TANSU, anim::DREK, anim::NUVIK, anim::OLKA_DECOR,
               anim::MIREL_DECOR, anim::TANSU_DECOR, anim::DREK_DECOR, anim::NUVIK_DECOR, anim::POLICE,
               anim::FOOD_TRUCK, anim::SCHOOL_BUS, anim::FIRE_TRUCK, anim::JEEP, anim::STEAMROLLER,
               anim::GARBAGE_TRUCK, anim::AMBULANCE, anim::EXCAVATOR, anim::AGITATOR, anim::TANK, anim::CRANE,
               anim::BOT, anim::AGITATOR_THAO, anim::AGITATOR_ANIM_FINISH, anim::MIREL_AGITATOR,
               anim::DREK_AGITATOR, anim::MIREL_FOOD_TRUCK, anim::DREK_FOOD_TRUCK, anim::NUVIK_FOOD_TRUCK,
               anim::DREK_CRANE, anim::DREK_POLICE, anim::BONGBAY, anim::ALBUM, anim::HAMBERGER,
               anim::XUCXICH, anim::KEM, anim::KHOAI, anim::CHAINUOC, anim::COCA, anim::SAND, anim::CUI,
               anim::LA, anim::WATER, anim::RAC, anim::SOAP, anim::XIMANG, anim::ROCK>;

using OtherEnums =
    std::tuple<game::CAR_TYPE, game::CHARACTER_ENUM, game::GAME_MODE, game::GAME_FLOW, game::STB_TYPE,
               game::PART_TYPE, game::SortingplayerName, game::DIRECTION, game::CHAR_TYPE, game::BOT_COLOR,
               game::BOT_TYPE, game::BALCONY_SIZE, game::ANIM_STATUS, game::FOOD_TYPE, game::ITEM_TYPE,
               game::BUTTON_FUNTION, game::PIVOT, fw::SceneTransitionType, fw::QuorlixApps,
               fw::BUNLDE_SET_TYPE, fw::GAME_ASSET_TYPE, fw::SkallowinAnim>;

// A value given twice would make two names share one member.
template <typename E>
void CollectMembersThatDoNotRoundTrip(std::vector<std::string_view>& failures) {
  for (const auto& m : engine::EnumDeclared<E>()) {
    // If two names both had the value 3, EnumName could return just one of them for 3, so the
    // other name would differ from m.name and be listed as a failure.
    if (engine::EnumName(m.value) != m.name || engine::EnumParse<E>(m.name) != m.value) {
      failures.push_back(m.name);
    }
  }
}

// The tuple is wrapped in type_identity so that its element types can be deduced without ever
// building a tuple of enumerations. The fold then runs the collector once per type, from left to
// right, into one shared list.
template <typename... E>
std::vector<std::string_view> MembersThatDoNotRoundTrip(std::type_identity<std::tuple<E...>> /*enums*/) {
  std::vector<std::string_view> failures;
  (CollectMembersThatDoNotRoundTrip<E>(failures), ...);
  return failures;
}

TEST(foundation, EveryMemberOfEveryEnumerationRoundTrips) {
  // Guards the list itself: a family dropped from AnimFamilies would otherwise go untested without
  // notice. Adding a family means raising this number.
  EXPECT_EQ(std::tuple_size_v<AnimFamilies>, 48U);
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
  // names of the offending members.
  const std::vector<std::string_view> none;
  EXPECT_EQ(MembersThatDoNotRoundTrip(std::type_identity<AnimFamilies>{}), none);
  EXPECT_EQ(MembersThatDoNotRoundTrip(std::type_identity<OtherEnums>{}), none);
}

// Installs a resolver that records every lookup; restores the default after.
struct RecordingResolver {
  // The fake id is the length of the name plus 100, so tests can predict it: "UI" gives 102 and
  // "Piece_Idle" gives 110.
  RecordingResolver() {
    game::CTagLayerData::SetSortingLayerResolver([this](std::string_view name) {
      lookups.emplace_back(name);
      return static_cast<int>(name.size()) + 100;
    });
  }
  // Uninstalls the lambda before lookups is destroyed, since members go away after the destructor
  // body has run.
  ~RecordingResolver() { game::CTagLayerData::SetSortingLayerResolver(nullptr); }
  // The installed lambda holds the address of this object, so a copied or moved recorder would not
  // be the one that receives the lookups.
  RecordingResolver(const RecordingResolver&) = delete;
  RecordingResolver& operator=(const RecordingResolver&) = delete;
  RecordingResolver(RecordingResolver&&) = delete;
  RecordingResolver& operator=(RecordingResolver&&) = delete;

  std::vector<std::string> lookups;
};

TEST(foundation, KeptSortingLayersResolveOnFirstUseOnly) {
  using game::CTagLayerData;
  RecordingResolver resolver;
  // Installing a resolver must not resolve anything by itself.
  EXPECT_TRUE(resolver.lookups.empty());
  EXPECT_EQ(CTagLayerData::SortingLayerId(CTagLayerData::SORTING_LAYER_PIECE_IDLE), 110);
  EXPECT_EQ(CTagLayerData::SortingLayerId("Piece_Idle"), 110);
  EXPECT_EQ(CTagLayerData::SortingLayerId(CTagLayerData::SORTING_LAYER_UI), 102);
  // Three calls leave two lookups: the constant and the literal "Piece_Idle" share one kept id, so
  // the match is by text and not by which string was passed.
  EXPECT_EQ(resolver.lookups, (std::vector<std::string>{"Piece_Idle", "UI"}));

  // Names outside the kept set are asked for every time.
  CTagLayerData::SortingLayerId("l3");
  CTagLayerData::SortingLayerId("l3");
  // Two lookups from above plus one for each "l3" call.
  EXPECT_EQ(resolver.lookups.size(), 4U);
}

// Ids kept from one resolver would be wrong under the next. "Item2" goes from 105 (5 letters +
// 100) to 7 and then to 0 under the default, so each change of resolver has to clear what was
// kept.
TEST(foundation, NewSortingLayerResolverForgetsKeptIds) {
  using game::CTagLayerData;
  RecordingResolver resolver;
  EXPECT_EQ(CTagLayerData::SortingLayerId("Item2"), 105);
  CTagLayerData::SetSortingLayerResolver([](std::string_view) { return 7; });
  EXPECT_EQ(CTagLayerData::SortingLayerId("Item2"), 7);
  CTagLayerData::SetSortingLayerResolver(nullptr);
  EXPECT_EQ(CTagLayerData::SortingLayerId("Item2"), 0);
}

}  // namespace
