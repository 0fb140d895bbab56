/*
 * Holds the table that says which animations and voices a character uses for a vehicle, and the
 * two lookups on it. BuildTable makes one row per group of characters and vehicle, taking the
 * names from the animation enums; Table builds it once, on first use. Handlers gives the row whose
 * completions a character listens to, Answer the row it plays from. The two differ only for the
 * steamroller and the garbage truck, where Handlers ignores the character. Both return the first
 * match, or null when there is none.
 */
#include "game/journey/choose_reaction.h"

#include <algorithm>

#include "engine/reflect/enum_info.h"
#include "game/journey/stb_anims.h"

namespace game {

namespace {

using C = CHARACTER_ENUM;
using V = CAR_TYPE;
namespace A = STB::Anims;

// An animation is looked up by its enumerator's spelling, so irregular ones, such as
// Choose_Olka_Wrong_loop with a small l, must be kept as they are.
template <typename E>
constexpr std::string_view N(E member) {
  return engine::EnumName(member);
}

std::vector<ChooseReaction> BuildTable() {
  std::vector<ChooseReaction> t;
  // Rows that answer with the character's usual four animations.
  auto row = [&t](std::vector<C> who, V car, std::string_view right, std::string_view wrong,
                  std::string_view after, std::vector<std::string_view> voices) {
    // The values are positional, so their order must match the struct. The members left empty here
    // are idle, idleLoop and voiceClips, which a few rows fill in afterwards through t.back().
    t.push_back({std::move(who), car, right, wrong, after, std::move(voices), {}, {}, {}});
  };
  // A row reads: who, vehicle, right, wrong, the loop after a wrong pick, and the animations whose
  // completion calls out a voice. Here the loop is its own voice trigger, so a voice follows as
  // soon as the wrong animation ends.
  row({C::OLKA}, V::POLICE_CAR, N(A::OLKA_CHOOSE_POLICE::Choose_Olka_Right),
      N(A::OLKA_CHOOSE_POLICE::Choose_Olka_Wrong), N(A::OLKA_CHOOSE_POLICE::Choose_Olka_Wrong_Loop),
      {N(A::OLKA_CHOOSE_POLICE::Choose_Olka_Wrong_Loop)});
  // Without triggers OnVoice plays nothing for this row. The animation named Idle serves as the
  // loop after a wrong pick; since the row's idle member stays empty, its completion sets off no
  // reaction.
  row({C::OLKA}, V::SCHOOL_BUS, N(A::OLKA_CHOOSE_SCHOOLBUS::Choose_Olka_Right),
      N(A::OLKA_CHOOSE_SCHOOLBUS::Choose_Olka_Wrong), N(A::OLKA_CHOOSE_SCHOOLBUS::Choose_Olka_Idle), {});
  row({C::OLKA}, V::AMBULANCE, N(A::OLKA_CHOOSE_AMBULANCE::Choose_Olka_Right),
      N(A::OLKA_CHOOSE_AMBULANCE::Choose_Olka_Wrong), N(A::OLKA_CHOOSE_AMBULANCE::Choose_Olka_Wrong_Loop),
      {});
  row({C::OLKA}, V::EXCAVATOR, N(A::OLKA_CHOOSE_EXCAVATOR::Choose_Olka_Right),
      N(A::OLKA_CHOOSE_EXCAVATOR::Choose_Olka_Wrong), N(A::OLKA_CHOOSE_EXCAVATOR::Choose_Olka_Wrong_Loop),
      {});
  // The row just added is the one changed, so these lines must stay right below it. When
  // Choose_Olka_Idle completes, the character goes on to the same loop as after a wrong pick.
  t.back().idle = N(A::OLKA_CHOOSE_EXCAVATOR::Choose_Olka_Idle);
  t.back().idleLoop = N(A::OLKA_CHOOSE_EXCAVATOR::Choose_Olka_Wrong_Loop);
  row({C::OLKA}, V::AGITATOR_TRUCK, N(A::OLKA_CHOOSE_AGITATOR::Choose_Olka_Right),
      N(A::OLKA_CHOOSE_AGITATOR::Choose_Olka_Wrong), N(A::OLKA_CHOOSE_AGITATOR::Choose_Olka_Wrong_loop),
      {N(A::OLKA_CHOOSE_AGITATOR::Choose_Olka_Wrong_loop)});
  row({C::OLKA}, V::TANK, N(A::OLKA_TANK::Choose_Olka_Right), N(A::OLKA_TANK::Choose_Olka_Wrong),
      N(A::OLKA_TANK::Choose_Olka_Wrong_Loop), {N(A::OLKA_TANK::Choose_Olka_Wrong_Loop)});

  row({C::MIREL}, V::POLICE_CAR, N(A::MIREL_CHOOSE_POLICE::Choose_Car_Police_1_Right),
      N(A::MIREL_CHOOSE_POLICE::Choose_Car_Police_1_Wrong),
      N(A::MIREL_CHOOSE_POLICE::Choose_Car_Police_1_Wrong_loop),
      {N(A::MIREL_CHOOSE_POLICE::Choose_Car_Police_1_Wrong_loop)});
  row({C::MIREL}, V::FOOD_TRUCK, N(A::MIREL_CHOOSE_FOODTRUCK::Choose_Mirel_Right),
      N(A::MIREL_CHOOSE_FOODTRUCK::Choose_Mirel_Wrong), N(A::MIREL_CHOOSE_FOODTRUCK::Choose_Mirel_Wrong_Loop),
      {N(A::MIREL_CHOOSE_FOODTRUCK::Choose_Mirel_Wrong_Loop)});
  row({C::MIREL}, V::FIRE_TRUCK, N(A::MIREL_CHOOSE_FIRETRUCK::Choose_Mirel_Right),
      N(A::MIREL_CHOOSE_FIRETRUCK::Choose_Mirel_Wrong), N(A::MIREL_CHOOSE_FIRETRUCK::Choose_Mirel_Wrong_Loop),
      {N(A::MIREL_CHOOSE_FIRETRUCK::Choose_Mirel_Wrong_Loop)});
  // One row serves two characters. The jeep does not count as Shared, so a character not listed
  // here needs a row of its own, as Tansu has.
  row({C::MIREL, C::NUVIK}, V::JEEP, N(A::MIREL_NUVIK_CHOOSE_JEEP::Choose_Mirel_Right),
      N(A::MIREL_NUVIK_CHOOSE_JEEP::Choose_Mirel_Wrong), N(A::MIREL_NUVIK_CHOOSE_JEEP::Choose_Mirel_Idle),
      {N(A::MIREL_NUVIK_CHOOSE_JEEP::Choose_Mirel_Idle)});
  row({C::MIREL}, V::AGITATOR_TRUCK, N(A::MIREL_CHOOSE_AGITATOR::Choose_Mirel_Right),
      N(A::MIREL_CHOOSE_AGITATOR::Choose_Mirel_Wrong), N(A::MIREL_CHOOSE_AGITATOR::Choose_Mirel_Idle), {});
  row({C::MIREL}, V::CRANE, N(A::MIREL_CHOOSE_CRANE::Choose_Mirel_Right),
      N(A::MIREL_CHOOSE_CRANE::Choose_Mirel_Wrong), N(A::MIREL_CHOOSE_CRANE::Choose_Mirel_Wrong_Loop),
      {N(A::MIREL_CHOOSE_CRANE::Choose_Mirel_Wrong_Loop)});

  row({C::TANSU}, V::SCHOOL_BUS, N(A::TANSU_CHOOSE_SCHOOLBUS::Choose_Tansu_Right),
      N(A::TANSU_CHOOSE_SCHOOLBUS::Choose_Tansu_Wrong), N(A::TANSU_CHOOSE_SCHOOLBUS::Choose_Tansu_Idle), {});
  row({C::TANSU}, V::FIRE_TRUCK, N(A::TANSU_CHOOSE_FIRETRUCK::Choose_Tansu_Right),
      N(A::TANSU_CHOOSE_FIRETRUCK::Choose_Tansu_Wrong), N(A::TANSU_CHOOSE_FIRETRUCK::Choose_Tansu_Wrong_Loop),
      {N(A::TANSU_CHOOSE_FIRETRUCK::Choose_Tansu_Wrong_Loop)});
  row({C::TANSU}, V::JEEP, N(A::TANSU_CHOOSE_JEEP::Choose_Tansu_Right),
      N(A::TANSU_CHOOSE_JEEP::Choose_Tansu_Wrong), N(A::TANSU_CHOOSE_JEEP::Choose_Tansu_Idle), {});
  row({C::TANSU}, V::AMBULANCE, N(A::TANSU_CHOOSE_AMBULANCE::Choose_Tansu_Right),
      N(A::TANSU_CHOOSE_AMBULANCE::Choose_Tansu_Wrong), N(A::TANSU_CHOOSE_AMBULANCE::Choose_Tansu_Wrong_Loop),
      {});
  row({C::TANSU}, V::EXCAVATOR, N(A::TANSU_CHOOSE_EXCAVATOR::Choose_Tansu_Right),
      N(A::TANSU_CHOOSE_EXCAVATOR::Choose_Tansu_Wrong), N(A::TANSU_CHOOSE_EXCAVATOR::Choose_Tansu_Wrong_Loop),
      {N(A::TANSU_CHOOSE_EXCAVATOR::Choose_Tansu_Wrong_Loop)});
  // The trigger is Choose_Tansu_Idle, not the loop after a wrong pick, so a wrong answer here
  // brings no voice by itself.
  row({C::TANSU}, V::CRANE, N(A::TANSU_CHOOSE_CRANE::Choose_Tansu_Right),
      N(A::TANSU_CHOOSE_CRANE::Choose_Tansu_Wrong), N(A::TANSU_CHOOSE_CRANE::Choose_Tansu_Wrong_Loop),
      {N(A::TANSU_CHOOSE_CRANE::Choose_Tansu_Idle)});

  // With two triggers a voice follows both the end of a wrong answer and the end of
  // Choose_Drek_Idle, which OnReaction turns into Choose_Drek_Idle_Loop before OnVoice looks at
  // the name.
  row({C::DREK}, V::POLICE_CAR, N(A::DREK_CHOOSE_POLICE::Choose_Drek_Right),
      N(A::DREK_CHOOSE_POLICE::Choose_Drek_Wrong), N(A::DREK_CHOOSE_POLICE::Choose_Drek_Wrong_Loop),
      {N(A::DREK_CHOOSE_POLICE::Choose_Drek_Wrong_Loop), N(A::DREK_CHOOSE_POLICE::Choose_Drek_Idle_Loop)});
  t.back().idle = N(A::DREK_CHOOSE_POLICE::Choose_Drek_Idle);
  t.back().idleLoop = N(A::DREK_CHOOSE_POLICE::Choose_Drek_Idle_Loop);
  row({C::DREK}, V::FOOD_TRUCK, N(A::DREK_CHOOSE_FOODTRUCK::Choose_Drek_Right),
      N(A::DREK_CHOOSE_FOODTRUCK::Choose_Food_Wrong), N(A::DREK_CHOOSE_FOODTRUCK::Choose_Drek_Idle),
      {N(A::DREK_CHOOSE_FOODTRUCK::Choose_Drek_Idle)});
  row({C::DREK}, V::SCHOOL_BUS, N(A::DREK_CHOOSE_SCHOOLBUS::Choose_Drek_Right),
      N(A::DREK_CHOOSE_SCHOOLBUS::Choose_Drek_Wrong), N(A::DREK_CHOOSE_SCHOOLBUS::Choose_Drek_Idle),
      {N(A::DREK_CHOOSE_SCHOOLBUS::Choose_Drek_Idle)});
  row({C::DREK}, V::AMBULANCE, N(A::DREK_CHOOSE_AMBULANCE::Choose_Drek_Right),
      N(A::DREK_CHOOSE_AMBULANCE::Choose_Drek_Wrong), N(A::DREK_CHOOSE_AMBULANCE::Choose_Drek_Wrong_Loop),
      {});
  row({C::DREK}, V::EXCAVATOR, N(A::DREK_CHOOSE_EXCAVATOR::Choose_Drek_Right),
      N(A::DREK_CHOOSE_EXCAVATOR::Choose_Drek_Wrong), N(A::DREK_CHOOSE_EXCAVATOR::Choose_Drek_Wrong_Loop),
      {N(A::DREK_CHOOSE_EXCAVATOR::Choose_Drek_Wrong_Loop)});
  row({C::DREK}, V::TANK, N(A::DREK_CHOOSE_TANK::Choose_Drek_Right),
      N(A::DREK_CHOOSE_TANK::Choose_Drek_Wrong), N(A::DREK_CHOOSE_TANK::Choose_Drek_Idle),
      {N(A::DREK_CHOOSE_TANK::Choose_Drek_Idle)});
  row({C::DREK}, V::CRANE, N(A::DREK_CHOOSE_CRANE::Choose_Drek_Right),
      N(A::DREK_CHOOSE_CRANE::Choose_Drek_Wrong), N(A::DREK_CHOOSE_CRANE::Choose_Drek_Wrong_Loop),
      {N(A::DREK_CHOOSE_CRANE::Choose_Drek_Wrong_Loop)});

  row({C::NUVIK}, V::FOOD_TRUCK, N(A::NUVIK_CHOOSE_FOODTRUCK::Choose_Nuvik_Right),
      N(A::NUVIK_CHOOSE_FOODTRUCK::Choose_Nuvik_Wrong), N(A::NUVIK_CHOOSE_FOODTRUCK::Choose_Nuvik_Idle),
      {N(A::NUVIK_CHOOSE_FOODTRUCK::Choose_Nuvik_Idle)});
  row({C::NUVIK}, V::FIRE_TRUCK, N(A::NUVIK_CHOOSE_FIRETRUCK::Choose_Nuvik_Right),
      N(A::NUVIK_CHOOSE_FIRETRUCK::Choose_Nuvik_Wrong), N(A::NUVIK_CHOOSE_FIRETRUCK::Choose_Nuvik_Idle), {});
  row({C::NUVIK}, V::AGITATOR_TRUCK, N(A::NUVIK_CHOOSE_AGITATOR::Choose_Nuvik_Right),
      N(A::NUVIK_CHOOSE_AGITATOR::Choose_Nuvik_Wrong), N(A::NUVIK_CHOOSE_AGITATOR::Choose_Nuvik_Idle), {});
  row({C::NUVIK}, V::TANK, N(A::NUVIK_CHOOSE_TANK::Choose_Nuvik_Right),
      N(A::NUVIK_CHOOSE_TANK::Choose_Nuvik_Wrong), N(A::NUVIK_CHOOSE_TANK::Choose_Nuvik_Wrong_Loop), {});

  // Olka and Tansu are not listed, so for this vehicle they get the handlers, but Answer returns
  // null for them.
  row({C::MIREL, C::DREK, C::NUVIK}, V::STEAMROLLER,
      N(A::MIREL_DREK_NUVIK_CHOOSE_STEAMROLLER::Choose_All_Right),
      N(A::MIREL_DREK_NUVIK_CHOOSE_STEAMROLLER::Choose_All_Wrong),
      N(A::MIREL_DREK_NUVIK_CHOOSE_STEAMROLLER::Choose_All_Idle),
      {N(A::MIREL_DREK_NUVIK_CHOOSE_STEAMROLLER::Choose_All_Idle)});
  // Voices are drawn from these clips only; the other rows leave the list empty and use the
  // holder's call without a clip list.
  t.back().voiceClips = {0, 1, 2};
  row({C::MIREL, C::TANSU, C::NUVIK}, V::GARBAGE_TRUCK,
      N(A::MIREL_TANSU_NUVIK_CHOOSE_TRASHCAR::Choose_All_Right),
      N(A::MIREL_TANSU_NUVIK_CHOOSE_TRASHCAR::Choose_All_Wrong),
      N(A::MIREL_TANSU_NUVIK_CHOOSE_TRASHCAR::Choose_All_Wrong_Loop),
      {N(A::MIREL_TANSU_NUVIK_CHOOSE_TRASHCAR::Choose_All_Wrong_Loop)});
  return t;
}

// For these two vehicles Handlers takes the first row whatever the character, so each must keep a
// single row: a second one would not be reached there.
bool Shared(CAR_TYPE car) { return car == V::STEAMROLLER || car == V::GARBAGE_TRUCK; }

}  // namespace

bool ChooseReaction::Answers(CHARACTER_ENUM character) const {
  return std::find(characters.begin(), characters.end(), character) != characters.end();
}

std::span<const ChooseReaction> ChooseReaction::Table() {
  // A function-local static is built once and the vector is const, so the row pointers handed out
  // below stay valid while the program runs.
  static const std::vector<ChooseReaction> table = BuildTable();
  return table;
}

const ChooseReaction* ChooseReaction::Handlers(CHARACTER_ENUM character, CAR_TYPE car) {
  for (const ChooseReaction& r : Table()) {
    // Olka with the steamroller gets its row through Shared; Olka with the jeep gets null, as
    // neither Shared nor Answers holds.
    if (r.car == car && (Shared(car) || r.Answers(character))) return &r;
  }
  return nullptr;
}

const ChooseReaction* ChooseReaction::Answer(CHARACTER_ENUM character, CAR_TYPE car) {
  for (const ChooseReaction& r : Table()) {
    // A pair of character and vehicle stands in one row at most, so the order of the rows does not
    // affect the result.
    if (r.car == car && r.Answers(character)) return &r;
  }
  return nullptr;
}

}  // namespace game
