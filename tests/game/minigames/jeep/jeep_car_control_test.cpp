/*
 * Checks the jeep's control on a rig built in code: a press becomes motor speed, a timed window
 * decides the torque, the camera and the mud follow the movement, and passing the finish marker
 * ends the play. Only the first test lets the wheels carry a dynamic body; elsewhere the body is
 * static or kinematic, so it is exactly where the test puts it. An engine has to be alive before
 * the rig is made or input is sent. Time is counted in frames, so a change of step or window
 * length shifts the frame counts too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input_system.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/journey/stb_loader.h"
#include "game/minigames/construction_food_jeep/jeep/jeep_car_control.h"
#include "game/presentation/scene_transition_manager.h"
#include "tests/game/minigames/jeep/jeep_test_support.h"
#include "tests/game/presentation/overlay_test_content.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::RigidbodyType2D;
using game::JeepCarControl;
using jeep_test::kStep;
using jeep_test::MakeRig;
using jeep_test::Rig;
using jeep_test::RigOptions;

// Looks the input system up at each call, because every test builds an engine of its own. The
// result is dereferenced unchecked, so call it only while an engine is alive.
engine::InputSystem& Input() { return *engine::InputSystem::current(); }

// The torque limits held in the control's fields. Unlike the joints' motors they can be read while
// no press is held, so a boost shows even with the motors off.
struct Torques {
  int back;
  int front;
};

Torques TorquesOf(const Rig& rig) { return {rig.control->p_maxMotorTorque, rig.control->p_maxMotorTorque2}; }

TEST(minigames, JeepHeldPressDrivesTheBackWheelAndReleaseStopsBothMotorsAtOnce) {
  testing_support::TestEngine t;
  Rig rig = MakeRig();
  t.Frames(20, kStep);  // settle on the wheels
  const float startX = rig.x();
  // The scene can name only the body's first joint: each wheel still gets its own.
  EXPECT_EQ(rig.control->p_BackWhellJoint.get(), rig.back);
  EXPECT_EQ(rig.control->p_FrontWhellJoint.get(), rig.front);

  Input().Press({100, 100});
  t.Frame(kStep);
  EXPECT_EQ(rig.control->m_speedCar, -15000.0f);
  EXPECT_FALSE(rig.back->useMotor);  // the press takes effect at the next physics step
  t.Frame(kStep);
  ASSERT_TRUE(rig.back->useMotor);
  ASSERT_TRUE(rig.front->useMotor);
  // Both motors get the same speed, but the front one's torque limit of 0 leaves the pushing to
  // the back wheel. A negative speed drives towards larger x, as the position check below
  // confirms.
  EXPECT_EQ(rig.back->motor.motorSpeed, -15000.0f);
  EXPECT_EQ(rig.back->motor.maxMotorTorque, 100000.0f);
  EXPECT_EQ(rig.front->motor.motorSpeed, -15000.0f);
  EXPECT_EQ(rig.front->motor.maxMotorTorque, 0.0f);
  t.Frames(60, kStep);
  EXPECT_GT(rig.x(), startX + 100.0f);

  Input().Release({100, 100});
  t.Frame(kStep);
  EXPECT_FALSE(rig.back->useMotor);
  EXPECT_FALSE(rig.front->useMotor);
  EXPECT_EQ(rig.control->m_speedCar, 0.0f);
  EXPECT_EQ(rig.control->m_timer, 0.0f);
  EXPECT_FALSE(rig.control->m_isHold);
  t.Frames(10, kStep);
  EXPECT_FALSE(rig.back->useMotor);  // stays off while released
}

// Each case is read twice: after 32 frames, when the boost has been decided, and after 55 frames
// (1.10 s), when it must be over. With way1 off, a held press on a body that does not move brings
// the boost; with way1 on, only a second press in the same window does.
TEST(minigames, JeepBoostWindow) {
  struct Case {
    const char* label;
    bool way1;
    RigidbodyType2D body;  ///< Static: stuck; Kinematic: moved on 3 units a frame
    int taps;              ///< taps before the hold
    bool hold;
    bool boosted;  ///< in the first window, after its stuck test
  };
  const std::vector<Case> cases = {
      {"stuck while held", false, RigidbodyType2D::Static, 0, true, true},
      {"moving while held", false, RigidbodyType2D::Kinematic, 0, true, false},
      {"stuck but not held", false, RigidbodyType2D::Static, 0, false, false},
      {"two presses in the window", true, RigidbodyType2D::Kinematic, 2, false, true},
      {"two presses, the second held", true, RigidbodyType2D::Kinematic, 1, true, true},
      {"one press", true, RigidbodyType2D::Kinematic, 0, true, false},
      {"no stuck rule with two-press boost", true, RigidbodyType2D::Static, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    RigOptions options;
    options.body = c.body;
    options.way1 = c.way1;
    Rig rig = MakeRig(options);
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) {
        // The body is moved before the frame runs, so the control sees progress each time: 32
        // frames make 96 units. Without this a kinematic body would stand still and count as
        // stuck.
        if (c.body == RigidbodyType2D::Kinematic) rig.MoveTo(rig.x() + 3.0f);
        t.Frame(kStep);
      }
    };
    for (int i = 0; i < c.taps; ++i) {
      Input().Tap({100, 100});
      frames(2);
    }
    if (c.hold) Input().Press({100, 100});
    // The frames already spent on taps are taken off, so every case is read at the same moment:
    // two taps use 4 frames and leave 28, which is 32 in all.
    frames(32 - 2 * c.taps);  // 0.64 s into the first window
    const Torques boost{JeepCarControl::kBoostTorqueBack, JeepCarControl::kBoostTorqueFront};
    const Torques plain{JeepCarControl::kTorqueBack, JeepCarControl::kTorqueFront};
    const Torques now = TorquesOf(rig);
    const Torques expected = c.boosted ? boost : plain;
    EXPECT_EQ(now.back, expected.back);
    EXPECT_EQ(now.front, expected.front);
    EXPECT_EQ(rig.grip->enabled(), c.boosted);
    // The motors run only while a press is held, so the joints can be checked in these cases
    // alone. The literal numbers pin the boost values themselves, which a comparison with the
    // control's own constants cannot do.
    if (c.hold && c.boosted) {
      EXPECT_EQ(rig.back->motor.maxMotorTorque, 370000.0f);
      EXPECT_EQ(rig.front->motor.maxMotorTorque, 100000.0f);
    }

    frames(23);  // the next window has begun: any boost is over
    EXPECT_EQ(TorquesOf(rig).back, plain.back);
    EXPECT_EQ(TorquesOf(rig).front, plain.front);
    EXPECT_FALSE(rig.grip->enabled());
    EXPECT_EQ(rig.control->m_countPress, 0);
  }
}

// One press is held throughout on a body that cannot move. The boost is on after 32 frames, off
// after 55 and on again after 85 (1.70 s), so the stuck test is made afresh in the next window and
// needs no new press.
TEST(minigames, JeepStuckAgainInTheNextWindowIsBoostedAgain) {
  testing_support::TestEngine t;
  RigOptions options;
  options.body = RigidbodyType2D::Static;
  Rig rig = MakeRig(options);
  Input().Press({100, 100});
  t.Frames(32, kStep);
  EXPECT_EQ(rig.control->p_maxMotorTorque, JeepCarControl::kBoostTorqueBack);
  t.Frames(23, kStep);
  EXPECT_EQ(rig.control->p_maxMotorTorque, JeepCarControl::kTorqueBack);
  t.Frames(30, kStep);
  EXPECT_EQ(rig.control->p_maxMotorTorque, JeepCarControl::kBoostTorqueBack);
}

TEST(minigames, JeepReleaseKeepsTheBoostUntilTheWindowEnds) {
  testing_support::TestEngine t;
  RigOptions options;
  options.body = RigidbodyType2D::Static;
  Rig rig = MakeRig(options);
  Input().Press({100, 100});
  t.Frames(32, kStep);
  ASSERT_EQ(rig.control->p_maxMotorTorque, JeepCarControl::kBoostTorqueBack);
  Input().Release({100, 100});
  t.Frame(kStep);
  EXPECT_FALSE(rig.back->useMotor);
  EXPECT_EQ(rig.control->p_maxMotorTorque, JeepCarControl::kBoostTorqueBack);
  EXPECT_TRUE(rig.grip->enabled());
  EXPECT_EQ(rig.control->m_countPress, 1);
  // The release restarted the window timer: the boost lasts a whole window more.
  t.Frames(45, kStep);
  // This is 78 frames (1.56 s) after the press but only 46 (0.92 s) after the release. Counted
  // from the press, the boost would be long over, so it can still be on only because the timer was
  // restarted. Ten more frames bring it to 1.12 s after the release, past the end.
  EXPECT_EQ(rig.control->p_maxMotorTorque, JeepCarControl::kBoostTorqueBack);
  t.Frames(10, kStep);
  EXPECT_EQ(rig.control->p_maxMotorTorque, JeepCarControl::kTorqueBack);
}

TEST(minigames, JeepCameraFollowsUpToTheEndMarker) {
  testing_support::TestEngine t;
  RigOptions options;
  options.body = RigidbodyType2D::Kinematic;
  options.cameraX = 300.0f;  // 300 ahead of the jeep
  options.endCameraX = 1000.0f;
  Rig rig = MakeRig(options);
  t.Frame(kStep);
  struct Step {
    float jeepX;
    float cameraX;
  };
  // The order of the steps matters. The camera keeps its lead of 300, so a jeep at 500 puts it at
  // 800. That is still short of the marker at 1000, so the next step carries it on to 1100, beyond
  // the marker. From there it no longer moves, neither forward with the jeep at 900 nor back with
  // it at 0.
  for (const Step& s : {Step{500, 800}, Step{800, 1100}, Step{900, 1100}, Step{0, 1100}}) {
    SCOPED_TRACE(s.jeepX);
    rig.MoveTo(s.jeepX);
    t.Frame(kStep);
    const engine::Vector3 camera = rig.camera->transform()->position();
    EXPECT_NEAR(camera.x, s.cameraX, 0.01f);
    EXPECT_EQ(camera.y, 5.0f);
    EXPECT_EQ(camera.z, -10.0f);
  }
}

// A wheel's mud is decided from one sample of its turn and the jeep's way. A turn of 200 with
// forward movement shows it, and a turn of 100 or 150 hides it. A turn of 200 on the spot leaves
// the mud as it was, which is why two cases differ only in mudBefore.
TEST(minigames, JeepMudShowsOnAWheelThatSpunWhileTheJeepMovedOn) {
  struct Case {
    const char* label;
    float frontTurn;
    float backTurn;
    float moved;
    bool mudBefore;
    bool frontMud;
    bool backMud;
    // Chosen so that the angle stays between 0 and 360 through the turn: 10 + 200 ends at 210, and
    // 300 - 200 at 100. From 10, a turn of -200 would end at -190, which reads as 170 once
    // wrapped, and the measured turn would be wrong.
    float start;  // both wheels' angle at the reference
  };
  // The size of the turn counts, either way: the motors drive the jeep
  // forward with a negative speed, so its wheels' angles fall as it goes.
  const std::vector<Case> cases = {
      {"both spun, moved on", 200, 200, 50, false, true, true, 10},
      {"both spun backwards, moved on", -200, -200, 50, false, true, true, 300},
      {"turned back 100 hides it", -100, -100, 50, true, false, false, 300},
      {"spun in place", 200, 200, 0, false, false, false, 10},
      {"rolled back", 200, 200, -50, false, false, false, 10},
      {"only the back spun", 100, 200, 50, false, false, true, 10},
      {"turned 150 hides it", 150, 20, 50, true, false, false, 10},
      {"spun in place keeps shown mud", 200, 200, 0, true, true, true, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    RigOptions options;
    options.body = RigidbodyType2D::Kinematic;
    Rig rig = MakeRig(options);
    // Wheels turned by the test alone.
    auto* front = engine::GameObject::Create("SpunFront");
    auto* back = engine::GameObject::Create("SpunBack");
    front->transform()->set_localEulerAngles({0, 0, c.start});
    back->transform()->set_localEulerAngles({0, 0, c.start});
    // The rig's own wheels are physics bodies on joints, which the simulation can turn. These
    // plain objects have no body and keep the angle they are given. They are swapped in before the
    // first frame, so the reference angles come from them.
    rig.control->p_WheelFront = front;
    rig.control->p_WheelBack = back;
    rig.mudFront->SetActive(c.mudBefore);
    rig.mudBack->SetActive(c.mudBefore);
    t.Frame(1.0f / 60.0f);  // both samplers take their reference
    front->transform()->set_localEulerAngles({0, 0, c.start + c.frontTurn});
    back->transform()->set_localEulerAngles({0, 0, c.start + c.backTurn});
    rig.MoveTo(rig.x() + c.moved);
    t.Frames(64, 1.0f / 60.0f);  // one sample of just over a second
    EXPECT_EQ(rig.mudFront->activeSelf(), c.frontMud);
    EXPECT_EQ(rig.mudBack->activeSelf(), c.backMud);
    EXPECT_NEAR(rig.control->m_distanceDriven, c.moved, 0.01f);
  }
}

struct FinishCase {
  const char* label;
  bool loader;
};

// Passing the marker must save the play and hand over exactly once, by either of two ways: through
// the loader when the control has one, otherwise through the transition overlay.
TEST(minigames, JeepPassingTheFinishWinsOnce) {
  for (const FinishCase& c : {FinishCase{"with a loader", true}, FinishCase{"without a loader", false}}) {
    SCOPED_TRACE(c.label);
    // The hand-over scenes are not listed: their requests leave the rig standing.
    testing_support::TestEngine t;
    overlay_test::WriteOverlayContent(t);
    game::CSceneTransitionManager* overlay = game::CSceneTransitionManager::Instance();
    ASSERT_NE(overlay, nullptr);
    overlay_test::Seconds(t, 1.5f);
    game::GameManager* manager = game::GameManager::Instance();
    manager->CarType = game::CAR_TYPE::JEEP;
    manager->RandomCharacter({game::CHARACTER_ENUM::MIREL}, false);  // as the menu starts a play

    RigOptions options;
    options.body = RigidbodyType2D::Kinematic;
    options.finishX = 400.0f;
    // The camera leads by 700, so with the jeep near 400 it is far from x 0. Finding it at 0
    // afterwards can then only mean that the loader's way has moved it there.
    options.cameraX = 700.0f;
    Rig rig = MakeRig(options);
    game::STB_Loader* loader = nullptr;
    if (c.loader) {
      loader = engine::GameObject::Create("Loader")->AddComponent<game::STB_Loader>();
      rig.control->p_sLoader = loader;
    }
    t.Frame();
    rig.MoveTo(400.0f);  // on the marker is not past it
    t.Frame();
    EXPECT_FALSE(rig.control->IsFinished());
    rig.MoveTo(401.0f);
    t.Frame();
    ASSERT_TRUE(rig.control->IsFinished());
    const game::GameData* record = manager->GetData("JEEP");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsPlayedCharacter(game::CHARACTER_ENUM::MIREL));
    const engine::Vector3 camera = rig.camera->transform()->position();
    if (c.loader) {
      // No storyboard for the pair: straight to the decoration, camera on the storyboard's place.
      EXPECT_EQ(t.engine().scenes().lastRequest(), game::GlobalDefine::PIMBLECAR_SCENE_DECOR);
      EXPECT_EQ(camera.x, 0.0f);
      EXPECT_EQ(camera.y, 0.0f);
      EXPECT_EQ(camera.z, -10.0f);
    } else {
      EXPECT_TRUE(overlay->m_IsTransiting);
      EXPECT_EQ(overlay_test::StateOf(*overlay, "Fade"), "Expand");
      EXPECT_NE(camera.x, 0.0f);
    }

    // Still past the marker: nothing runs again.
    auto* mutableRecord = manager->GetData("JEEP");
    // Takes the played mark back while the jeep still stands past the marker. A second run of the
    // win would set it again, so the mark staying off proves that nothing ran.
    mutableRecord->SaveProcess("MIREL", false);
    t.Frames(3);
    EXPECT_FALSE(mutableRecord->IsPlayedCharacter(game::CHARACTER_ENUM::MIREL));
    if (c.loader) {
      // The camera stays on the storyboard.
      EXPECT_EQ(rig.camera->transform()->position().x, 0.0f);
    } else {
      overlay_test::Seconds(t, 0.6f);  // the fade's expand
      EXPECT_EQ(t.engine().scenes().lastRequest(), game::GlobalDefine::PIMBLECAR_STB_FINAL);
    }
  }
}

}  // namespace
