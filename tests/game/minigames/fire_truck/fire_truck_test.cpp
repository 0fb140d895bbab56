/*
 * Tests the fire-truck game from set-up to win: characters, fires and bots are spread over
 * balconies, a tap starts a spray, and the end of the last spray starts the celebration.
 * MakeFireRig builds the manager, the truck and its hoses, House builds the balconies, and Figure
 * builds a character. A test fills the manager's lists before its first frame, since set-up
 * happens then. NumPimble counts the characters and fires still waiting and falls at the tap,
 * while IsWatering stays true until the spray ends and blocks other taps.
 */
#include "game/minigames/road_rescue/fire_truck/fire_truck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/minigames/road_rescue/fire_truck/character_fire_truck.h"
#include "game/minigames/road_rescue/fire_truck/minigame_fire_truck.h"
#include "tests/game/minigames/balcony/balcony_test_support.h"

namespace {

using balcony_test::MakeBalcony;
using balcony_test::Tap;
using game::CAR_TYPE;
using game::CHAR_TYPE;
using game::CHARACTER_ENUM;

void Frames(testing_support::TestEngine& t, int n) { t.Frames(n, balcony_test::kFrame); }

/// The manager, its truck with `hoses` one-second hoses, and music.
struct FireRig {
  game::MinigameFireTruck* manager = nullptr;
  game::FireTruck* truck = nullptr;
  std::vector<engine::GameObject*> hoses;
  engine::AudioSource* music = nullptr;
};

// Hose ids start at 1, so the hose for id 3 is hoses[2]. Each hose knows only the spray animation
// of its own id and starts hidden. Fewer than eight can be asked for, to leave some balcony ids
// without a hose.
FireRig MakeFireRig(const std::vector<game::Balcony*>& balconies, int hoses = 8) {
  FireRig rig;
  engine::GameObject* truck = kit_test::At("FireTruck", {-600, -400, 0});
  kit_test::AddSkeleton(truck, {"Xe_Phun_Nuoc", "Idle"});
  rig.truck = truck->AddComponent<game::FireTruck>();
  for (int id = 1; id <= hoses; ++id) {
    engine::GameObject* hose = kit_test::At("Hose_" + std::to_string(id), {});
    kit_test::AddSkeleton(hose, {game::FireTruck::SprayAnim(id)});
    hose->SetActive(false);
    rig.truck->p_voiNuocs.emplace_back(hose);
    rig.hoses.push_back(hose);
  }
  engine::GameObject* go = engine::GameObject::Create("MinigameFireTruck");
  rig.music = go->AddComponent<engine::AudioSource>();
  rig.music->set_clip(engine::AudioClip::Create("Music", 8000, 1, 8000));
  // The clip lasts one second. Because it loops, it is silent only when something stops it, which
  // the win test takes as a sign that the win has begun.
  rig.music->set_loop(true);
  rig.music->Play();
  // The component's references are filled in after it is added, as are the lists the tests append
  // to, so no frame may run until all of them are set.
  rig.manager = go->AddComponent<game::MinigameFireTruck>();
  rig.manager->p_fireTruck = rig.truck;
  rig.manager->p_soundBG = rig.music;
  for (game::Balcony* balcony : balconies) rig.manager->p_balconys.emplace_back(balcony);
  return rig;
}

/// A figure of the fire-truck house with every animation it plays and, when
/// given, voices of those names.
game::CharacterFireTruck* Figure(CHARACTER_ENUM character, const std::vector<std::string>& voices = {}) {
  engine::GameObject* go = engine::GameObject::Create("Pimble_" + std::string(engine::EnumName(character)));
  // The animations of all three characters are on every figure, so one that reacts with another
  // character's animation shows up by name instead of playing nothing.
  kit_test::AddSkeleton(
      go, {"Nuvik_FireTruck_Scare", "Nuvik_FireTruck_AfterWatering", "Nuvik_FireTruck_AfterWatering_Loop",
           "Nuvik_FireTruck_Watering", "Nuvik_FireTruck_Watering_Loop", "Tan_Scare", "Tan_AfterWatering",
           "Tan_AfterWatering_Loop", "Tan_Watering", "Tan_Watering_Loop", "Mir_Scare", "Mir_AfterWatering",
           "Mir_AfterWatering_Loop", "Mir_Watering", "Mir_Watering_Loop"});
  auto* figure = go->AddComponent<game::CharacterFireTruck>();
  figure->p_charName = character;
  // Without voices p_soundsHolder stays unset, and the figure has to do its animations silently.
  if (!voices.empty()) figure->p_soundsHolder = balcony_test::AddVoices(go, voices);
  return figure;
}

// Follows p_soundsHolder without a check, so it may be called only for figures that were created
// with voices.
std::string Voice(game::CharacterFireTruck& figure) { return balcony_test::Voice(*figure.p_soundsHolder); }

// The large balconies come first, then the small ones, in a row 150 units apart with ids from 1.
// House(2, 6) gives ids 1 to 8 at x from -600 to 450, with 1 and 2 large.
std::vector<game::Balcony*> House(int large, int small) {
  std::vector<game::Balcony*> balconies;
  for (int i = 0; i < large + small; ++i) {
    // Made for another car, so that finding FIRE_TRUCK on them later shows that the manager has
    // set it.
    game::Balcony* balcony =
        MakeBalcony(CAR_TYPE::POLICE_CAR, {-600.0f + 150.0f * static_cast<float>(i), 0, 0}, i + 1);
    balcony->p_size = i < large ? game::BALCONY_SIZE::LARGE : game::BALCONY_SIZE::SMALL;
    balconies.push_back(balcony);
  }
  return balconies;
}

// Asks for a character as well as the kind, because an empty balcony holds some p_charType value
// too and must not be counted.
int Occupied(const std::vector<game::Balcony*>& balconies, CHAR_TYPE kind) {
  int n = 0;
  for (game::Balcony* balcony : balconies)
    n += balcony->Character() != nullptr && balcony->p_charType == kind ? 1 : 0;
  return n;
}

// Eight balconies take three characters, two fires and three bots. Two characters go to the two
// large balconies, and the third shares the six small ones with the fires and bots. Bots only fill
// gaps, so NumPimble is 3 + 2 = 5 and not 8.
TEST(minigames, FireTruckSetUpPutsCharactersFiresAndBotsOnTheHouseAndCountsCharactersAndFires) {
  testing_support::TestEngine t;
  game::BotCreator* pool = balcony_test::LoadPool(t, 3);
  const std::vector<game::Balcony*> balconies = House(2, 6);
  FireRig rig = MakeFireRig(balconies);
  rig.manager->p_botCreator = pool;
  for (CHARACTER_ENUM c : {CHARACTER_ENUM::NUVIK, CHARACTER_ENUM::TANSU, CHARACTER_ENUM::MIREL})
    rig.manager->p_characters.emplace_back(Figure(c));
  rig.manager->p_fires = {engine::GameObject::Create("Fire_1"), engine::GameObject::Create("Fire_2")};
  Frames(t, 3);

  EXPECT_EQ(rig.manager->NumPimble, 5);
  EXPECT_EQ(Occupied(balconies, CHAR_TYPE::PIMBLE), 3);
  EXPECT_EQ(Occupied(balconies, CHAR_TYPE::FIRE), 2);
  EXPECT_EQ(Occupied(balconies, CHAR_TYPE::BOT), 3);
  for (game::Balcony* balcony : balconies) {
    EXPECT_EQ(balcony->p_carType, CAR_TYPE::FIRE_TRUCK);
    ASSERT_NE(balcony->Character(), nullptr);
    // Works in both directions: each large balcony holds a character without HandMode, and
    // whatever stands on a small one is a fire, a bot or a character with HandMode set.
    EXPECT_EQ(balcony->p_size == game::BALCONY_SIZE::LARGE,
              balcony->p_charType == CHAR_TYPE::PIMBLE && !balcony->HandMode);
    engine::Transform* parent = balcony->Character()->transform()->parent();
    EXPECT_EQ(parent, balcony->transform());  // no stand points here: on the balcony itself
  }
  // The one waiting on a small balcony is scared; the large ones keep their pose.
  for (game::Balcony* balcony : balconies) {
    if (balcony->p_charType != CHAR_TYPE::PIMBLE || balcony->p_size == game::BALCONY_SIZE::LARGE) continue;
    // Which of the three ends up on the small balcony is not fixed, so the scared animation of any
    // of them is accepted.
    auto* figure = balcony->Character()->GetComponent<game::CharacterFireTruck>();
    const std::string current = kit_test::Current(figure->p_skeAnim.get());
    EXPECT_TRUE(current == "Nuvik_FireTruck_Scare" || current == "Tan_Scare" || current == "Mir_Scare")
        << current;
  }
}

// Three characters fill all three balconies, which leaves no room for the fire. It is hidden and
// not counted: NumPimble is 3. A fire that was counted but could not be tapped would keep the
// number above zero, and the game could not be won.
TEST(minigames, FireTruckSetUpWithTooFewSmallBalconiesLeavesTheRestOutOfThePlay) {
  testing_support::TestEngine t;
  const std::vector<game::Balcony*> balconies = House(1, 2);
  FireRig rig = MakeFireRig(balconies);
  std::vector<game::CharacterFireTruck*> figures;
  for (CHARACTER_ENUM c : {CHARACTER_ENUM::NUVIK, CHARACTER_ENUM::TANSU, CHARACTER_ENUM::MIREL}) {
    figures.push_back(Figure(c));
    rig.manager->p_characters.emplace_back(figures.back());
  }
  engine::GameObject* fire = engine::GameObject::Create("Fire_1");
  rig.manager->p_fires = {fire};
  Frames(t, 2);
  EXPECT_EQ(rig.manager->NumPimble, 3);
  EXPECT_EQ(Occupied(balconies, CHAR_TYPE::PIMBLE), 3);
  EXPECT_FALSE(fire->activeSelf());
}

// Follows one spray on a time line. The tap lowers NumPimble and shows hose and splash at once,
// the rescue comes at 0.9 s of the one-second spray, and the splash goes off and taps open again
// when it ends. The frame counts below add up to 0.83, 0.95 and 1.05 s to fall on either side of
// these moments.
TEST(minigames, FireTruckSprayShowsItsHoseAndSplashForTheSprayAndRescuesAtNineTenths) {
  testing_support::TestEngine t;
  const std::vector<game::Balcony*> balconies = House(0, 4);
  FireRig rig = MakeFireRig(balconies);
  game::CharacterFireTruck* tansu = Figure(CHARACTER_ENUM::TANSU);
  engine::GameObject* ownFire = engine::GameObject::Create("TansuFire");
  tansu->p_fireObject = ownFire;
  rig.manager->p_characters.emplace_back(tansu);
  engine::GameObject* fire = engine::GameObject::Create("Fire_1");
  rig.manager->p_fires = {fire};
  Frames(t, 2);
  ASSERT_EQ(rig.manager->NumPimble, 2);
  game::Balcony* tansuBalcony = nullptr;
  game::Balcony* fireBalcony = nullptr;
  // Set-up chooses the places, so the balconies are found by what stands on them. With four
  // balconies and two occupants, the other two stay empty.
  for (game::Balcony* balcony : balconies) {
    if (balcony->Character() == tansu->gameObject()) tansuBalcony = balcony;
    if (balcony->Character() == fire) fireBalcony = balcony;
  }
  ASSERT_NE(tansuBalcony, nullptr);
  ASSERT_NE(fireBalcony, nullptr);

  Tap(*tansuBalcony);
  const int id = tansuBalcony->p_balconyId;
  EXPECT_TRUE(rig.manager->IsWatering);
  EXPECT_EQ(rig.manager->NumPimble, 1);
  // Only the hose with the balcony's own id may show; all the others have to stay hidden.
  for (int i = 1; i <= 8; ++i)
    EXPECT_EQ(rig.hoses[static_cast<std::size_t>(i - 1)]->activeSelf(), i == id) << i;
  EXPECT_EQ(kit_test::Current(
                rig.hoses[static_cast<std::size_t>(id - 1)]->GetComponent<engine::SkeletonAnimation>()),
            game::FireTruck::SprayAnim(id));
  EXPECT_EQ(kit_test::Current(rig.truck->p_skeAnim.get()), "Xe_Phun_Nuoc");
  EXPECT_TRUE(tansuBalcony->p_cucNuoc->activeSelf());

  Frames(t, 50);      // 0.83 s of a one-second spray
  Tap(*fireBalcony);  // ignored while water flows
  EXPECT_FALSE(fireBalcony->IsClicked);
  EXPECT_EQ(kit_test::Current(tansu->p_skeAnim.get()), "Tan_Scare");
  EXPECT_TRUE(ownFire->activeSelf());
  // Between 0.9 and 1.0 s the character is already rescued and its own fire is out, but the water
  // still runs, so other taps stay blocked.
  Frames(t, 7);  // 0.95 s
  EXPECT_EQ(kit_test::Current(tansu->p_skeAnim.get()), "Tan_AfterWatering");
  EXPECT_FALSE(ownFire->activeSelf());
  EXPECT_TRUE(tansuBalcony->p_cucNuoc->activeSelf());
  EXPECT_TRUE(rig.manager->IsWatering);
  Frames(t, 6);  // 1.05 s
  EXPECT_FALSE(tansuBalcony->p_cucNuoc->activeSelf());
  EXPECT_FALSE(rig.manager->IsWatering);
  EXPECT_EQ(kit_test::Current(rig.truck->p_skeAnim.get()), "Xe_Phun_Nuoc");  // keeps its last frame

  Tap(*fireBalcony);
  EXPECT_TRUE(fireBalcony->IsClicked);
  // 0.95 s again: a plain fire also goes out at nine tenths, before its spray has ended.
  Frames(t, 57);
  EXPECT_FALSE(fire->activeSelf());
}

// Two fires on two balconies make the shortest full game. NumPimble reaches 0 with the second tap,
// yet the music goes on until that spray ends. The celebration then has to run out before the game
// counts as finished, is recorded and asks for the next scene.
TEST(minigames, FireTruckWinsWhenTheLastSprayEndsOnceAndHandsOverAfterTheCelebration) {
  testing_support::TestEngine t;
  game::GameManager* game = game::GameManager::Instance();
  game->CarType = CAR_TYPE::FIRE_TRUCK;
  // With a single candidate the pick is certain, so the record can be checked for TANSU at the
  // end.
  game->RandomCharacter({CHARACTER_ENUM::TANSU}, false);
  const std::vector<game::Balcony*> balconies = House(0, 2);
  FireRig rig = MakeFireRig(balconies);
  rig.manager->p_fires = {engine::GameObject::Create("Fire_1"), engine::GameObject::Create("Fire_2")};
  Frames(t, 2);
  ASSERT_EQ(rig.manager->NumPimble, 2);
  // Both balconies hold a fire, so it does not matter which one is tapped first.
  Tap(*balconies[0]);
  Frames(t, 65);
  Tap(*balconies[1]);
  EXPECT_EQ(rig.manager->NumPimble, 0);
  EXPECT_TRUE(rig.music->isPlaying());  // the win waits for the spray's end
  // 65 frames are 1.08 s, so the one-second spray is over and the celebration has been running for
  // about 0.08 s.
  Frames(t, 65);
  EXPECT_FALSE(rig.music->isPlaying());
  EXPECT_EQ(game->GameFlow, game::GAME_FLOW::END_STB);
  EXPECT_FALSE(rig.manager->IsFinished());
  rig.manager->CheckFinish();  // a later check starts nothing new
  Frames(t, 60);               // 1.0 s of the 1.2-s celebration
  EXPECT_FALSE(rig.manager->IsFinished());
  EXPECT_NE(t.engine().scenes().lastRequest(), game::GlobalDefine::PIMBLECAR_STB_FINAL);
  // Counted from the end of the spray, the celebration stood at about 1.08 s before this line and
  // reaches about 1.33 s with these 15 frames, past its 1.2 s.
  Frames(t, 15);
  EXPECT_TRUE(rig.manager->IsFinished());
  const game::GameData* record = game->GetData("FIRE_TRUCK");
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->IsPlayedCharacter(CHARACTER_ENUM::TANSU));
  // No loader in this scene: the storyboard scene instead.
  EXPECT_EQ(t.engine().scenes().lastRequest(), game::GlobalDefine::PIMBLECAR_STB_FINAL);
}

// With no hose there is no animation whose end could finish the spray. It must end by itself all
// the same, or IsWatering would stay set and block every tap. Ids 0 and 9 lie outside the range 1
// to 8, while id 5 is in the range but the truck has only four hoses.
TEST(minigames, FireTruckSprayWithAnIdWithoutHoseStillEndsAndTheLastOneStillWins) {
  struct Case {
    int id;
    int hoses;
  };
  for (const Case& c : {Case{0, 8}, Case{9, 8}, Case{5, 4}}) {
    SCOPED_TRACE("id " + std::to_string(c.id) + " of " + std::to_string(c.hoses) + " hoses");
    testing_support::TestEngine t;
    std::vector<game::Balcony*> balconies = House(0, 1);
    // Replaces the id 1 that House gave it, before the first frame runs.
    balconies[0]->p_balconyId = c.id;
    FireRig rig = MakeFireRig(balconies, c.hoses);
    engine::GameObject* fire = engine::GameObject::Create("Fire_1");
    rig.manager->p_fires = {fire};
    Frames(t, 2);
    Tap(*balconies[0]);
    for (engine::GameObject* hose : rig.hoses) EXPECT_FALSE(hose->activeSelf());
    // Two frames are far less than a spray's second, yet the fire is out, the splash is off and
    // the win has started. The rescue is therefore carried out and not skipped.
    Frames(t, 2);
    EXPECT_FALSE(rig.manager->IsWatering);
    EXPECT_FALSE(balconies[0]->p_cucNuoc->activeSelf());
    EXPECT_FALSE(fire->activeSelf());
    EXPECT_EQ(game::GameManager::Instance()->GameFlow, game::GAME_FLOW::END_STB);  // the win has begun
  }
}

// The ids pick the hose, but the rescue has to reach the balcony that was tapped. The second one
// is tapped because a search by id through the list would stop at the first.
TEST(minigames, FireTruckSprayServesTheTappedBalconyWhenTwoShareAnId) {
  testing_support::TestEngine t;
  std::vector<game::Balcony*> balconies = House(0, 2);
  balconies[1]->p_balconyId = balconies[0]->p_balconyId;
  FireRig rig = MakeFireRig(balconies);
  engine::GameObject* first = engine::GameObject::Create("Fire_1");
  engine::GameObject* second = engine::GameObject::Create("Fire_2");
  // The fires are placed by hand, with p_fires left empty, so it is known which fire stands on
  // which balcony.
  balconies[0]->SetCharacter(first, CHAR_TYPE::FIRE);
  balconies[1]->SetCharacter(second, CHAR_TYPE::FIRE);
  Frames(t, 2);
  // Set by hand to match the two fires placed above. The tap lowers it to 1, so this spray does
  // not end in a win.
  rig.manager->NumPimble = 2;
  Tap(*balconies[1]);
  EXPECT_TRUE(balconies[1]->p_cucNuoc->activeSelf());
  EXPECT_FALSE(balconies[0]->p_cucNuoc->activeSelf());
  Frames(t, 65);
  EXPECT_FALSE(second->activeSelf());
  EXPECT_TRUE(first->activeSelf());
  EXPECT_FALSE(balconies[1]->p_cucNuoc->activeSelf());
}

// Each reaction is a chain: the first animation plays once and its completion starts the looping
// one. The animations last one second, so 62 frames (1.03 s) take a figure just past one
// completion. Nuvik shows the voices along the chain, Tansu the same chain without a sound holder,
// and Mirel the use of a second skeleton.
TEST(minigames, FireTruckCharactersChainTheirReactionsAndVoices) {
  testing_support::TestEngine t;
  game::CharacterFireTruck* nuvik = Figure(CHARACTER_ENUM::NUVIK, {"Scare-Nv", "Cry-Hoo-Nv"});
  game::CharacterFireTruck* tansu = Figure(CHARACTER_ENUM::TANSU);
  game::CharacterFireTruck* mirel = Figure(CHARACTER_ENUM::MIREL, {"Sad-Mq", "Scare-Mq"});
  engine::GameObject* sub = engine::GameObject::Create("Pimble_MIREL_Sub");
  kit_test::AddSkeleton(sub, {"Mir_AfterWatering_Loop", "Mir_Watering_Loop"});
  sub->transform()->SetParent(mirel->transform());
  // Mirel's loop after the watering is played by this child skeleton, which only has the two loop
  // animations. It is linked before the first frame, like the other references.
  mirel->p_subSkeAnim = sub->GetComponent<engine::SkeletonAnimation>();
  Frames(t, 1);

  nuvik->SetAnimIdle();
  Frames(t, 62);  // the scared wait completes a pass
  EXPECT_EQ(Voice(*nuvik), "Scare-Nv");
  nuvik->SetAnimAfterWatering();
  Frames(t, 62);
  EXPECT_EQ(kit_test::Current(nuvik->p_skeAnim.get()), "Nuvik_FireTruck_AfterWatering_Loop");
  // A second pass, now of the loop: its completion brings the crying voice.
  Frames(t, 62);
  EXPECT_EQ(Voice(*nuvik), "Cry-Hoo-Nv");
  nuvik->SetAnimWatering();
  Frames(t, 62);
  EXPECT_EQ(kit_test::Current(nuvik->p_skeAnim.get()), "Nuvik_FireTruck_Watering_Loop");

  tansu->SetAnimWatering();
  Frames(t, 62);
  EXPECT_EQ(kit_test::Current(tansu->p_skeAnim.get()), "Tan_Watering_Loop");
  tansu->SetAnimAfterWatering();
  Frames(t, 62);
  EXPECT_EQ(kit_test::Current(tansu->p_skeAnim.get()), "Tan_AfterWatering_Loop");

  mirel->SetAnimIdle();
  Frames(t, 62);
  EXPECT_EQ(Voice(*mirel), "Sad-Mq");
  // Starts the substitute's loop ahead of time while it is still moved away in y.
  mirel->PrepareSubChar();
  EXPECT_EQ(kit_test::Current(mirel->p_subSkeAnim.get()), "Mir_AfterWatering_Loop");
  EXPECT_NE(sub->transform()->localPosition().y, 0.0f);  // still parked out of view
  // Brings the substitute to y = 0 and turns off the main renderer in the same call. No frame runs
  // between the call and the checks, so no frame shows both figures or neither.
  mirel->SetAnimAfterWatering();
  EXPECT_EQ(sub->transform()->localPosition().y, 0.0f);
  EXPECT_FALSE(mirel->p_skeAnim->renderer().enabled);
  // Silences whatever is left from the idle voice, so that what is heard next must have been
  // started by the substitute's loop.
  mirel->p_soundsHolder->Stop();
  Frames(t, 125);  // the substitute's loop completes: one of the first two clips
  // Either clip is right here, so the check accepts both.
  const std::string said = Voice(*mirel);
  EXPECT_TRUE(said == "Sad-Mq" || said == "Scare-Mq") << said;

  mirel->ShowMainAnim();
  // No frame runs before the check, so the voice begins inside ChangeAnim itself and does not wait
  // for the skeleton's next update.
  mirel->ChangeAnim("Mir_AfterWatering", false, false);  // its start is voiced, forced
  EXPECT_EQ(Voice(*mirel), "Scare-Mq");
}

}  // namespace
