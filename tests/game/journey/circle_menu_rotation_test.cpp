/*
 * Drives the menu wheel with simulated pointer input and checks its angle, spin and tuning values.
 * StartedWheel builds a scene in which world units equal pixels and steps one frame; the tests
 * then press, move and release at points given by OnCircle and compare angles through Turned.
 * Frames last kStep, one physics step, so the expected turns can be worked out exactly. Speed
 * factors and scale are static members, shared by whatever wheel or button is in the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "game/foundation/game_manager.h"
#include "game/journey/circle_menu.h"
#include "game/journey/circle_menu_rotation.h"
#include "game/journey/scale_menu_car.h"
#include "tests/game/journey/journey_test_support.h"

namespace {

using game::CAR_TYPE;
using game::CircleMenuRotation;
using journey_test::Input;
using journey_test::json;
using journey_test::kStep;

/// Degrees from `from` to `to`, in (-180, 180].
float Turned(float from, float to) {
  // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough. From
  // 350 to 10 it gives -340, which becomes 20. Turns of more than half a circle cannot be told
  // from the shorter way round.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

/// A point `radius` pixels from the wheel's centre at `degrees` (counter-clockwise from +x).
engine::Vector2 OnCircle(const CircleMenuRotation& wheel, float radius, float degrees) {
  const float r = degrees * 3.14159265f / 180.0f;
  return {wheel.PnlPos.x + radius * std::cos(r), wheel.PnlPos.y + radius * std::sin(r)};
}

/// A started wheel in a pixel-camera scene; the album flag keeps its first angle.
CircleMenuRotation* StartedWheel(testing_support::TestEngine& t, json children = json::array(),
                                 bool keepFirstAngle = true) {
  // Set before the build, because the wheel looks at the flag when it starts in the first frame.
  game::GameManager::Instance()->p_IsPlayGameAlbum = keepFirstAngle;
  journey_test::Build(
      {journey_test::PixelCamera(), journey_test::Canvas({journey_test::Wheel(std::move(children))})});
  // The first frame starts the wheel, so that callers can rely on its angle and on PnlPos.
  t.Frame(kStep);
  return CircleMenuRotation::ST_Instance();
}

}  // namespace

TEST(journey, WheelTurnsByTheAngleOfEachVehicle) {
  // The angles rise by 30 degrees along this list and wrap from 330 to 0 at TANK. The two cast
  // numbers, 12 and -1, must give 0 as well.
  const std::vector<std::pair<CAR_TYPE, float>> cases = {
      {CAR_TYPE::POLICE_CAR, 60},      {CAR_TYPE::FOOD_TRUCK, 90},    {CAR_TYPE::SCHOOL_BUS, 120},
      {CAR_TYPE::FIRE_TRUCK, 150},     {CAR_TYPE::JEEP, 180},         {CAR_TYPE::STEAMROLLER, 210},
      {CAR_TYPE::GARBAGE_TRUCK, 240},  {CAR_TYPE::AMBULANCE, 270},    {CAR_TYPE::EXCAVATOR, 300},
      {CAR_TYPE::AGITATOR_TRUCK, 330}, {CAR_TYPE::TANK, 0},           {CAR_TYPE::CRANE, 30},
      {static_cast<CAR_TYPE>(12), 0},  {static_cast<CAR_TYPE>(-1), 0}};
  for (const auto& [car, angle] : cases) {
    SCOPED_TRACE(static_cast<int>(car));
    EXPECT_FLOAT_EQ(CircleMenuRotation::AngleOf(car), angle);
  }
}

TEST(journey, WheelOpensTurnedToTheLastVehicleUnlessBackFromTheAlbum) {
  struct Case {
    CAR_TYPE car;
    bool album;
    float expected;
  };
  // The vehicle's angle is added to the first angle of 15: JEEP opens at 180 + 15 = 195 and TANK
  // at 0 + 15. Back from the album the vehicle is left out, so JEEP stays at 15.
  for (const Case& c : {Case{CAR_TYPE::JEEP, false, 195.0f}, Case{CAR_TYPE::TANK, false, 15.0f},
                        Case{CAR_TYPE::JEEP, true, 15.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.car));
    testing_support::TestEngine t;
    game::GameManager::Instance()->CarType = c.car;
    game::GameManager::Instance()->p_IsPlayGameAlbum = c.album;
    journey_test::Build({journey_test::PixelCamera(), journey_test::Canvas({journey_test::Wheel(
                                                          {}, 800.0f, {{"m_fFirstAngle", 15.0f}})})});
    t.Frame(kStep);
    ASSERT_NE(CircleMenuRotation::ST_Instance(), nullptr);
    EXPECT_NEAR(CircleMenuRotation::ST_Instance()->Angle(), c.expected, 1e-3f);
  }
}

TEST(journey, WheelRejectsAStartAngleThatIsNoNumber) {
  testing_support::TestEngine t;
  game::GameManager::Instance()->p_IsPlayGameAlbum = true;
  journey_test::Build({journey_test::PixelCamera(), journey_test::Canvas({journey_test::Wheel()})});
  CircleMenuRotation* wheel = CircleMenuRotation::ST_Instance();
  ASSERT_NE(wheel, nullptr);
  // Written between creation and the first frame, as the wheel takes its start angle in that
  // frame.
  wheel->m_fFirstAngle = std::numeric_limits<float>::infinity();
  t.Frame(kStep);
  EXPECT_FLOAT_EQ(wheel->Angle(), 0.0f);
  // The tuning call must not let a NaN through either; the first angle reads 0 afterwards.
  wheel->SetElasticity(12, 1.0f, std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(wheel->m_fFirstAngle, 0.0f);
}

TEST(journey, WheelFollowsDragStepsUpToTenDegreesAndIgnoresTheFirst) {
  testing_support::TestEngine t;
  CircleMenuRotation* wheel = StartedWheel(t);
  ASSERT_NE(wheel, nullptr);
  const float start = wheel->Angle();
  // A radius of 300 keeps the pointer well inside the 800 pixel wheel.
  Input().Press(OnCircle(*wheel, 300, 0));
  t.Frame(kStep);
  EXPECT_TRUE(wheel->m_Drag);
  for (float a : {4.0f, 8.0f, 12.0f, 16.0f}) {  // 21 px apart: past the drag threshold at once
    Input().Move(OnCircle(*wheel, 300, a));
    t.Frame(kStep);
  }
  // The first drag event counts as 0; three steps of 4 degrees at the drag factor 5.
  EXPECT_NEAR(Turned(start, wheel->Angle()), 3 * 4.0f * 5.0f, 1e-2f);

  // Clockwise moves turn it back.
  const float before = wheel->Angle();
  // The finger goes from 16 back to 14 degrees, so the step is -2 and the wheel turns -10.
  Input().Move(OnCircle(*wheel, 300, 14));
  t.Frame(kStep);
  EXPECT_NEAR(Turned(before, wheel->Angle()), -2.0f * 5.0f, 1e-2f);
  EXPECT_FALSE(wheel->m_autoRotation);
}

TEST(journey, WheelDragStepBeyondTenDegreesOnlyStartsTheSpin) {
  testing_support::TestEngine t;
  CircleMenuRotation* wheel = StartedWheel(t);
  ASSERT_NE(wheel, nullptr);
  Input().Press(OnCircle(*wheel, 300, 0));
  t.Frame(kStep);
  Input().Move(OnCircle(*wheel, 300, 5));  // first event: 0
  t.Frame(kStep);
  const float before = wheel->Angle();
  // From 5 to 20 degrees is over the limit of 10, so the angle stays and only the spin flag is
  // raised.
  Input().Move(OnCircle(*wheel, 300, 20));  // a 15 degree jump
  t.Frame(kStep);
  EXPECT_FLOAT_EQ(wheel->Angle(), before);
  EXPECT_TRUE(wheel->m_autoRotation);
  Input().Move(OnCircle(*wheel, 300, 25));  // back within 10: turning again, spin stopped
  t.Frame(kStep);
  // The refused step still moved the reference point to 20 degrees. This step is therefore 5 and
  // turns the wheel by 5 x 5 = 25; counted from the last accepted point it would be 20 and be
  // refused again.
  EXPECT_NEAR(Turned(before, wheel->Angle()), 25.0f, 1e-2f);
  EXPECT_FALSE(wheel->m_autoRotation);
}

TEST(journey, WheelReleaseSpinsBySwipeWidthOverPressLength) {
  testing_support::TestEngine t;
  // Must come before StartedWheel, because PixelCamera takes its position and size from the
  // current resolution.
  engine::Screen::SetResolution(1334, 750);
  CircleMenuRotation* wheel = StartedWheel(t);
  ASSERT_NE(wheel, nullptr);
  // Press and release are fractions of the screen width, so the swipe is 0.5 - 0.3 = 0.2 wide
  // whatever the resolution. The height of 375 is the middle of the screen.
  Input().Press({0.3f * 1334.0f, 375.0f});
  t.Frame(kStep);
  t.Frames(4, kStep);
  Input().Release({0.5f * 1334.0f, 375.0f});
  t.Frame(kStep);  // the release comes after this frame's physics step: five steps held, 0.1 s
  EXPECT_NEAR(wheel->m_Timer, 1.5f, 1e-4f);
  EXPECT_FALSE(wheel->m_Drag);
  EXPECT_TRUE(wheel->m_autoRotation);
  // A swipe to the right gives direction -1, so the angle falls while the wheel spins.
  EXPECT_EQ(wheel->RotateDirection, -1);
  // The swipe width times 50 over the timer: 0.2 x 50 / 1.5 is about 6.67.
  EXPECT_NEAR(wheel->m_Delta, 0.2f * 50.0f / 1.5f, 1e-3f);

  const float before = wheel->Angle();
  t.Frame(kStep);
  // speed x direction x spin factor 1 x step x 50, then the speed falls by a fiftieth
  EXPECT_NEAR(Turned(before, wheel->Angle()), -(0.2f * 50.0f / 1.5f), 1e-2f);
  EXPECT_NEAR(wheel->m_Delta, (0.2f * 50.0f / 1.5f) * 49.0f / 50.0f, 1e-3f);
  // Losing a fiftieth per frame, the speed needs about 94 frames to fall from 6.67 to 1, so 200
  // frames leave ample room.
  t.Frames(200, kStep);
  EXPECT_FALSE(wheel->m_autoRotation);  // stopped once the speed fell to 1
}

TEST(journey, WheelSpinIsClampedAndFollowsTheSpinFactor) {
  testing_support::TestEngine t;
  CircleMenuRotation* wheel = StartedWheel(t);
  ASSERT_NE(wheel, nullptr);
  // Set after the wheel has started, and static, so it applies to the class and not just to this
  // wheel.
  CircleMenuRotation::ST_SpeedRotation = 0.4f;
  wheel->m_autoRotation = true;
  // Above the limit of 250, to which the speed is cut before it is used.
  wheel->m_Delta = 400.0f;
  wheel->RotateDirection = 1;
  const float before = wheel->Angle();
  t.Frame(kStep);
  // 250 x 0.4 x 0.02 x 50 = 100 degrees in one frame, still under the 180 that Turned can tell
  // apart.
  EXPECT_NEAR(Turned(before, wheel->Angle()), 250.0f * 0.4f * kStep * 50.0f, 1e-2f);
  // The loss is taken from the clamped speed: 250 x 49 / 50 = 245.
  EXPECT_NEAR(wheel->m_Delta, 245.0f, 1e-3f);
}

TEST(journey, WheelSpinStartedOnAButtonNeverClicksIt) {
  testing_support::TestEngine t;
  // Centred 300 pixels to the right of the wheel's centre, exactly where the press at 0 degrees
  // lands.
  json button = {{"name", "Btn"},
                 {"transform", journey_test::Rect({300, 0}, {120, 120})},
                 {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}};
  CircleMenuRotation* wheel = StartedWheel(t, {button});
  ASSERT_NE(wheel, nullptr);
  engine::GameObject* go = journey_test::Find("Btn");
  ASSERT_NE(go, nullptr);
  int clicks = 0;
  go->GetComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });

  const float start = wheel->Angle();
  Input().Press(OnCircle(*wheel, 300, 0));
  t.Frame(kStep);
  for (float a : {4.0f, 8.0f, 12.0f}) {
    Input().Move(OnCircle(*wheel, 300, a));
    t.Frame(kStep);
  }
  Input().Release(OnCircle(*wheel, 300, 12));
  t.Frames(3, kStep);
  EXPECT_EQ(clicks, 0);
  // Shows that the drag did reach the wheel; without it, input that missed everything would also
  // give zero clicks.
  EXPECT_GT(std::fabs(Turned(start, wheel->Angle())), 5.0f);

  // Ends the spin first, so that the button is still where ScreenOf reads it when the tap arrives.
  wheel->m_autoRotation = false;
  Input().Tap(journey_test::ScreenOf(*go));  // a plain tap still clicks
  t.Frame(kStep);
  EXPECT_EQ(clicks, 1);
}

TEST(journey, WheelSpeedDefaultsAndTuningKeepOnlyFiniteNumbers) {
  testing_support::TestEngine t;
  // The name serves as the id too, so the wheel's fields can refer to each text by it.
  auto text = [](const char* id, const char* value) {
    return json{{"name", id},
                {"id", id},
                {"transform", journey_test::Rect({0, 0}, {10, 10})},
                {"components", {{{"type", "Text"}, {"fields", {{"text", value}}}}}}};
  };
  json wheel = journey_test::Wheel({text("roll", "2.5"), text("spin", "inf"), text("scale", "abc")});
  // Index 4 is the CircleMenu in the component list of journey_test::Wheel; a change of order
  // there must be followed here.
  wheel["components"][4]["fields"] = {{"p_InputSpeedRoll", {{"ref", "roll"}, {"component", "Text"}}},
                                      {"p_InputSpeedRotation", {{"ref", "spin"}, {"component", "Text"}}},
                                      {"p_InputScale", {{"ref", "scale"}, {"component", "Text"}}}};
  journey_test::Build({journey_test::PixelCamera(), journey_test::Canvas({wheel})});
  t.Frame(kStep);
  game::CircleMenu* menu = journey_test::Find("Wheel")->GetComponent<game::CircleMenu>();
  ASSERT_NE(menu, nullptr);
  // The values before any tuning; SetSpeedDefault below replaces them with 1.5 and 0.4.
  EXPECT_FLOAT_EQ(CircleMenuRotation::ST_SpeedRoll, 5.0f);
  EXPECT_FLOAT_EQ(CircleMenuRotation::ST_SpeedRotation, 1.0f);
  menu->SetSpeedDefault();
  EXPECT_FLOAT_EQ(CircleMenuRotation::ST_SpeedRoll, 1.5f);
  EXPECT_FLOAT_EQ(CircleMenuRotation::ST_SpeedRotation, 0.4f);
  EXPECT_FLOAT_EQ(game::ScaleMenuCar::ST_Scale, 1.4f);
  // Each text is judged by itself: "2.5" is taken over although the other two are refused, and a
  // refused one leaves the earlier value standing.
  menu->SaveEffect();
  EXPECT_FLOAT_EQ(CircleMenuRotation::ST_SpeedRoll, 2.5f);
  EXPECT_FLOAT_EQ(CircleMenuRotation::ST_SpeedRotation, 0.4f);  // "inf" refused
  EXPECT_FLOAT_EQ(game::ScaleMenuCar::ST_Scale, 1.4f);          // "abc" refused

  // A positive angle gives direction -1, and dragging is switched off as soon as the turn is asked
  // for.
  menu->RotateRound(90.0f);
  EXPECT_FALSE(CircleMenuRotation::ST_Instance()->m_isCanDrag);
  EXPECT_EQ(CircleMenuRotation::ST_Instance()->m_rotateRoundDirection, -1);
}
