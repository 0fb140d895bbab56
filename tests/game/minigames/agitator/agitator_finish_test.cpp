/*
 * Follows the mixer minigame from its second completed pour to the request for the decoration
 * scene. The tests build a rig for one character, pour twice, and then step time against the known
 * lengths of the rig's animations. Which finish runs depends on the character: OLKA gets the
 * house, NUVIK the hole, and MIREL the wall after a storyboard, if there is a loader. Further
 * tests cover a missing camera position, the held poses before the finish, and how the watching
 * figures animate and speak. The end is recognised by the last scene request alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_manager.h"
#include "tests/game/minigames/agitator/agitator_test_support.h"

namespace {

using agitator_test::Current;
using agitator_test::MixerRig;
using game::CHARACTER_ENUM;
using icon_test::Seconds;

constexpr float kFinish = agitator_test::kFinishSeconds;
const char* const kDecor = "PimbleCar_DecorCar";

// The handover is read from the request itself, so these tests need not wait for the decoration
// scene to load.
std::string LastRequest(testing_support::TestEngine& t) { return t.engine().scenes().lastRequest(); }

// Asks the holder's own source, so a sound that was stopped early and one that never began look
// the same; the tests check for a start first where that matters.
bool Playing(game::AudioHolder* holder) { return holder->p_audioSource->isPlaying(); }

TEST(minigames, MixerOlkaFinishMovesTheCameraToTheHouseAndFadesToTheDecoration) {
  testing_support::TestEngine t;
  MixerRig rig = agitator_test::MakeMixerRig(t, CHARACTER_ENUM::OLKA);
  EXPECT_EQ(Current(rig.house.skeleton), "Finish_House_Wait");  // posed
  EXPECT_FALSE(rig.hole.object->activeSelf());
  EXPECT_FALSE(rig.wall.object->activeSelf());
  EXPECT_TRUE(rig.figures[CHARACTER_ENUM::OLKA].figure->gameObject()->activeSelf());
  EXPECT_FALSE(rig.figures[CHARACTER_ENUM::MIREL].figure->gameObject()->activeSelf());
  const engine::Vector3 start = rig.camera->transform()->position();
  // Each Pour ends a little after the pour animation does. After the first, that time goes to the
  // new deal; after the second, it already belongs to the finish.
  agitator_test::Pour(t, rig);
  agitator_test::Pour(t, rig);  // the camera has moved a little into its second
  const engine::Vector3 during = rig.camera->transform()->position();
  // Caught between its start and the marker's x of 2400, the camera proves to glide there and not
  // to jump.
  EXPECT_GT(during.x, start.x);
  EXPECT_LT(during.x, 2400.0f);
  EXPECT_EQ(during.y, start.y);
  EXPECT_EQ(during.z, start.z);
  Seconds(t, 1.0f);
  // Only x is taken from the marker; the camera keeps its own y and z, although the marker lies at
  // zero on both.
  EXPECT_EQ(rig.camera->transform()->position(), (engine::Vector3{2400, start.y, start.z}));
  EXPECT_EQ(Current(rig.house.skeleton), "Finish_House");
  EXPECT_FLOAT_EQ(rig.house.skeleton->state()->timeScale, 1.0f);
  EXPECT_FALSE(rig.tub->gameObject()->activeSelf());
  EXPECT_FALSE(rig.figures[CHARACTER_ENUM::OLKA].figure->gameObject()->activeSelf());
  EXPECT_TRUE(Playing(rig.house.sound));
  EXPECT_FALSE(rig.storyboard->activeSelf());
  // The animation began somewhere within the second just stepped, so one more full length is
  // enough to pass its end.
  Seconds(t, kFinish);
  EXPECT_EQ(LastRequest(t), kDecor);
  EXPECT_FALSE(rig.storyboard->activeSelf());  // no closing storyboard
  EXPECT_FALSE(game::GameManager::IsWatched_STB("STB_Final_AGITATOR_TRUCK_MIREL"));
}

TEST(minigames, MixerFinishSoundStopsAtEightyEightPercentOfTheAnimation) {
  testing_support::TestEngine t;
  MixerRig rig = agitator_test::MakeMixerRig(t, CHARACTER_ENUM::NUVIK);
  agitator_test::Pour(t, rig);
  agitator_test::Pour(t, rig);
  // Steps of 0.01 s pin the start of the animation to within one step, which the percentages below
  // depend on. The limit of 300 steps, three seconds, keeps a finish that does not start from
  // hanging the test.
  for (int i = 0; i < 300 && Current(rig.hole.skeleton) != "Finish_Hole"; ++i)
    t.Frame(0.01f);  // the camera arrives
  ASSERT_EQ(Current(rig.hole.skeleton), "Finish_Hole");
  ASSERT_TRUE(Playing(rig.hole.sound));
  // With a two-second animation, 88 percent falls at 1.76 s. The checks stand at 1.72 s, where the
  // sound still plays, and at 1.78 s, where it has stopped. The rig's clip lasts 5 s, so it cannot
  // have run out by itself.
  Seconds(t, 0.86f * kFinish);
  EXPECT_TRUE(Playing(rig.hole.sound));
  Seconds(t, 0.03f * kFinish);
  EXPECT_FALSE(Playing(rig.hole.sound));
  EXPECT_NE(LastRequest(t), kDecor);  // the animation has not ended yet
  // Brings the total to 1.01 lengths, 2.02 s, just past the end of the animation.
  Seconds(t, 0.12f * kFinish);
  EXPECT_EQ(LastRequest(t), kDecor);
}

TEST(minigames, MixerMirelFinishShowsTheStoryboardThenTheWallWithoutMirelAndDrek) {
  testing_support::TestEngine t;
  MixerRig rig = agitator_test::MakeMixerRig(t, CHARACTER_ENUM::MIREL);
  EXPECT_TRUE(rig.figures[CHARACTER_ENUM::MIREL].figure->gameObject()->activeSelf());
  EXPECT_TRUE(rig.figures[CHARACTER_ENUM::DREK].figure->gameObject()->activeSelf());
  // The rig's wall has no separate wait animation, so its pose is the finish animation itself with
  // time stopped. The name alone therefore can't show whether the finish has begun; timeScale has
  // to be checked as well.
  EXPECT_EQ(Current(rig.wall.skeleton), "Finish_Wall");
  EXPECT_FLOAT_EQ(rig.wall.skeleton->state()->timeScale, 0.0f);  // held on its first frame
  const engine::Vector3 start = rig.camera->transform()->position();
  agitator_test::Pour(t, rig);
  agitator_test::Pour(t, rig);
  EXPECT_TRUE(rig.storyboard->activeSelf());
  EXPECT_FALSE(rig.row.root->activeSelf());  // the minigame is hidden
  EXPECT_TRUE(game::GameManager::IsWatched_STB("STB_Final_AGITATOR_TRUCK_MIREL"));
  // The storyboard started before Pour returned, so its full length plus a tenth surely passes its
  // end, while the wall's two-second animation is still running.
  Seconds(t, agitator_test::kStoryboardSeconds + 0.1f);
  EXPECT_TRUE(rig.row.root->activeSelf());
  EXPECT_FALSE(rig.storyboard->activeSelf());
  EXPECT_EQ(rig.camera->transform()->position(), (engine::Vector3{2400, start.y, start.z}));
  EXPECT_EQ(Current(rig.wall.skeleton), "Finish_Wall");
  EXPECT_FLOAT_EQ(rig.wall.skeleton->state()->timeScale, 1.0f);
  EXPECT_FALSE(rig.truck->gameObject()->activeSelf());
  EXPECT_FALSE(rig.tub->gameObject()->activeSelf());
  // The two figures are hidden and their audio sources disabled as well, so neither can speak over
  // the wall's sound.
  for (CHARACTER_ENUM hidden : {CHARACTER_ENUM::MIREL, CHARACTER_ENUM::DREK}) {
    const agitator_test::Figure& figure = rig.figures[hidden];
    EXPECT_FALSE(figure.figure->gameObject()->activeSelf());
    EXPECT_FALSE(figure.voice1->p_audioSource->enabled());
    EXPECT_FALSE(figure.voice2->p_audioSource->enabled());
  }
  EXPECT_TRUE(Playing(rig.wall.sound));
  EXPECT_NE(LastRequest(t), kDecor);
  Seconds(t, kFinish + 0.05f);
  EXPECT_EQ(LastRequest(t), kDecor);
}

TEST(minigames, MixerMirelWithoutALoaderGoesStraightToTheWall) {
  testing_support::TestEngine t;
  // Without a loader there is no storyboard to wait for, so the wall already runs when the second
  // Pour returns.
  MixerRig rig = agitator_test::MakeMixerRig(t, CHARACTER_ENUM::MIREL, {.loader = false});
  agitator_test::Pour(t, rig);
  agitator_test::Pour(t, rig);
  EXPECT_EQ(Current(rig.wall.skeleton), "Finish_Wall");
  EXPECT_FLOAT_EQ(rig.wall.skeleton->state()->timeScale, 1.0f);
  Seconds(t, kFinish);
  EXPECT_EQ(LastRequest(t), kDecor);
}

TEST(minigames, MixerFinishWithoutItsPositionRecordsThePlayAndHandsOver) {
  testing_support::TestEngine t;
  MixerRig rig =
      agitator_test::MakeMixerRig(t, CHARACTER_ENUM::OLKA, {.loader = false, .finishPositions = false});
  agitator_test::Pour(t, rig);
  agitator_test::Pour(t, rig);
  // With no position for the camera the finish is skipped: the request is there as soon as the
  // second Pour returns, with no animation length stepped. The play must still be recorded for the
  // character.
  EXPECT_EQ(LastRequest(t), kDecor);
  const game::GameData* record = game::GameManager::Instance()->GetData("AGITATOR_TRUCK");
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->IsPlayedCharacter(CHARACTER_ENUM::OLKA));
}

TEST(minigames, MixerPoseCompletionsChangeNothing) {
  for (const CHARACTER_ENUM character : {CHARACTER_ENUM::OLKA, CHARACTER_ENUM::NUVIK}) {
    SCOPED_TRACE(engine::EnumName(character));
    testing_support::TestEngine t;
    MixerRig rig = agitator_test::MakeMixerRig(t, character);
    engine::SkeletonAnimation* finish =
        character == CHARACTER_ENUM::OLKA ? rig.house.skeleton : rig.hole.skeleton;
    // The held pose let run to its end.
    finish->state()->timeScale = 1.0f;
    // The wait poses last one second in the rig, so 1.1 s takes them past their end. That
    // completion must not be mistaken for the end of the finish, which would hand over before a
    // single pour.
    Seconds(t, 1.1f);
    EXPECT_TRUE(finish->state()->GetCurrent(0)->IsComplete());
    EXPECT_NE(LastRequest(t), kDecor);
  }
}

TEST(minigames, MixerFiguresAreSurprisedAtEachPourAndIdleAfterIt) {
  // One figure's expected animations, sampled about 0.05 s, 1.05 s and 1.55 s after the pour
  // starts; the pour lasts 1.5 s. The rig's figure animations last one second each, so the middle
  // sample sees what follows a one-second surprise. For OLKA that is the idle again, which is why
  // both names agree.
  struct Case {
    CHARACTER_ENUM character;
    const char* surprised;  ///< what plays a second into the pour
    const char* idle;
  };
  const Case cases[] = {
      {CHARACTER_ENUM::OLKA, "Agitator_Olka_Wait", "Agitator_Olka_Wait"},
      {CHARACTER_ENUM::MIREL, "Mir_Surprise_loop", "Mir_Wait"},
      {CHARACTER_ENUM::DREK, "Drek_Fun_Finish", "Drek_Wait"},
      {CHARACTER_ENUM::NUVIK, "Nuvik_Agitator_Final", "Nuvik_Agitator_Wait"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.character));
    testing_support::TestEngine t;
    // DREK has no play of its own here and appears beside MIREL, so MIREL is the character chosen
    // for that row.
    const CHARACTER_ENUM play = c.character == CHARACTER_ENUM::DREK ? CHARACTER_ENUM::MIREL : c.character;
    MixerRig rig = agitator_test::MakeMixerRig(t, play);
    game::CharacterAgitator* figure = rig.figures[c.character].figure;
    for (game::TouchingIcon* icon : rig.Icons(true)) {
      agitator_test::Tap(icon);
      t.Frames(2);
    }
    Seconds(t, icon_test::kMarkSeconds + 0.05f);
    EXPECT_NE(Current(figure->p_skeAnim.get()), c.idle);  // the surprise
    Seconds(t, 1.0f);
    EXPECT_EQ(Current(figure->p_skeAnim.get()), c.surprised);
    Seconds(t, 0.5f);  // the pour has ended
    EXPECT_EQ(Current(figure->p_skeAnim.get()), c.idle);
  }
}

TEST(minigames, MixerFigureVoicesFollowItsAnimations) {
  // One animation and the voice list expected at its start and at its completion; 1 and 2 stand
  // for voice1 and voice2.
  struct Case {
    CHARACTER_ENUM character;
    const char* animation;
    bool loop;
    int atStart;  ///< which list speaks when it starts (0: none)
    int atEnd;    ///< which list speaks when it completes
  };
  const Case cases[] = {
      {CHARACTER_ENUM::OLKA, "Agitator_Olka_Wait", true, 2, 2},
      {CHARACTER_ENUM::OLKA, "Agitator_Olka_Final", false, 1, 0},
      {CHARACTER_ENUM::OLKA, "Agitator_Olka_Happy", true, 0, 0},
      {CHARACTER_ENUM::MIREL, "Mir_Surprise", false, 1, 2},  // its chained loop speaks at once
      {CHARACTER_ENUM::MIREL, "Mir_Wait", true, 2, 2},
      {CHARACTER_ENUM::DREK, "Drek_Wait", true, 1, 1},
      {CHARACTER_ENUM::DREK, "Drek_Suprise", false, 0, 0},
      {CHARACTER_ENUM::NUVIK, "Nuvik_Agitator_Wait", true, 1, 1},
      {CHARACTER_ENUM::NUVIK, "Nuvik_Agitator_Final", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animation);
    testing_support::TestEngine t;
    auto* root = engine::GameObject::Create("Root");
    agitator_test::Figure f = agitator_test::MakeFigure(
        root, c.character,
        {"Agitator_Olka_Wait", "Agitator_Olka_Final", "Agitator_Olka_Happy", "Mir_Surprise",
         "Mir_Surprise_loop", "Mir_Wait", "Drek_Wait", "Drek_Suprise", "Drek_Fun_Finish",
         "Nuvik_Agitator_Wait", "Nuvik_Agitator_Final"});
    // Lets the new figure run a frame before its animation is changed by hand.
    t.Frame();
    f.figure->ChangeAnim(c.animation, c.loop, false);
    t.Frame();
    EXPECT_EQ(Playing(f.voice1), c.atStart == 1);
    EXPECT_EQ(Playing(f.voice2), c.atStart == 2);
    // The clips last 5 s, so a voice from the start would still be heard a second later and pass
    // for the one due at completion. Both are silenced, and the gap between sounds is set to zero,
    // before time moves on.
    f.voice1->Stop();
    f.voice2->Stop();
    f.voice1->p_timeBetweenTwoSound = 0.0f;
    f.voice2->p_timeBetweenTwoSound = 0.0f;
    // The animations last one second, so this crosses a single completion, for a loop the end of
    // its first round.
    Seconds(t, 1.02f);
    EXPECT_EQ(Playing(f.voice1), c.atEnd == 1);
    EXPECT_EQ(Playing(f.voice2), c.atEnd == 2);
  }
}

}  // namespace
