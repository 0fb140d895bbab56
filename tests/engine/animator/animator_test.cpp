/*
 * Checks the animator against one small controller by advancing time in fixed frames and reading
 * back the state name, the animated transforms and the receiver's counters. The objects come from
 * MakeAnimator or, in the last test, from scene data; the malformed-controller test calls Parse
 * alone. kStep is 0.125 s, an exact binary fraction, so four frames add up to exactly the 0.5 s of
 * Expand or Close without rounding drift.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "tests/engine/animator/animator_fixture.h"

using animator_test::AnimatorReceiver;
using animator_test::kStep;
using animator_test::MakeAnimator;

// The last test names this type in its scene data, so it has to be registered like a game
// component.
PIMBLE_REGISTER_COMPONENT(AnimatorReceiver);

// Counts before loading, so the count already includes the event that starts a scene change.
void AnimatorReceiver::OnCompleteTransition() {
  ++completes;
  if (!loadOnComplete.empty()) engine::LoadScene(loadOnComplete);
}

// Two receivers sit on the animator's own object and a third on its child, which tells apart
// "every component of the object" from "every component below it".
TEST_F(animator, ClipEventRunsOncePerPassOnEveryComponentThatHasTheMethod) {
  auto* a = MakeAnimator();
  auto* receiver = a->gameObject()->GetComponent<AnimatorReceiver>();
  auto* second = a->gameObject()->AddComponent<AnimatorReceiver>();
  // Three frames reach 0.375 s, still short of the event at 0.5 s.
  Frames(3, kStep);
  EXPECT_EQ(receiver->completes, 0);
  Frame(kStep);  // 0.5 s: the end of Expand
  EXPECT_EQ(receiver->completes, 1);
  EXPECT_EQ(second->completes, 1);
  EXPECT_EQ(a->currentStateName(), "Loop");
  // Each pass of Loop lasts 0.25 s and has one Tick at 0.125 s, so eight frames give four ticks.
  // The unchanged completes shows that Expand's event does not fire again from Loop.
  Frames(8, kStep);  // one second of Loop: four passes
  EXPECT_EQ(receiver->completes, 1);
  EXPECT_EQ(receiver->ticks, 4);
  // The child's receiver is not on the animator's object.
  EXPECT_EQ(a->transform()->Find("Panel")->gameObject()->GetComponent<AnimatorReceiver>()->completes, 0);
}

TEST_F(animator, ClipEventMayLoadASceneAndRunsOnlyOnce) {
  auto* a = MakeAnimator();
  auto* receiver = a->gameObject()->GetComponent<AnimatorReceiver>();
  receiver->loadOnComplete = "B";
  // The object must outlive the load, since the receiver's counter is read after scene B has
  // replaced the first scene.
  a->gameObject()->DontDestroyOnLoad();
  WriteScene("B", R"({"objects": []})");
  Frames(4, kStep);
  EXPECT_EQ(receiver->completes, 1);
  // Half a second more in the new scene would expose an event that is repeated after the load.
  Frames(4, kStep);
  EXPECT_EQ(engine().scenes().activeSceneName(), "B");
  EXPECT_EQ(receiver->completes, 1);
}

TEST_F(animator, PlaySwitchesAtOnceFromTheStart) {
  auto* a = MakeAnimator();
  Frames(2, kStep);
  // Called at 0.25 s, in the middle of Expand, so the zero stateTime below shows that the old
  // state's time is not carried over.
  a->Play("Close");
  EXPECT_EQ(a->currentStateName(), "Close");
  EXPECT_FLOAT_EQ(a->stateTime(), 0.0f);
  engine::Transform* panel = a->transform()->Find("Panel");
  EXPECT_FLOAT_EQ(panel->localPosition().y, 10.0f);  // written at once
  // One frame is a quarter of Close's 0.5 s, and a quarter of the way from 10 to 20 is 12.5.
  Frame(kStep);
  EXPECT_FLOAT_EQ(panel->localPosition().y, 12.5f);

  engine::LogCapture capture;
  // An unknown state name leaves the current state running and logs a warning that contains the
  // name.
  a->Play("Nowhere");
  EXPECT_EQ(a->currentStateName(), "Close");
  EXPECT_TRUE(capture.Contains("Nowhere", engine::LogLevel::Warning));
}

TEST_F(animator, BoolParametersDriveTransitions) {
  auto* a = MakeAnimator();
  Frames(4, kStep);
  ASSERT_EQ(a->currentStateName(), "Loop");
  EXPECT_FALSE(a->GetBool("IsScale"));
  // Writing the value the parameter already has must not move the state: the condition asks for
  // true, not for a write.
  a->SetBool("IsScale", false);
  Frame(kStep);
  EXPECT_EQ(a->currentStateName(), "Loop");
  a->SetBool("IsScale", true);
  EXPECT_TRUE(a->GetBool("IsScale"));
  // The transition out of Loop has no exit time, so a single frame after the change is enough.
  Frame(kStep);
  EXPECT_EQ(a->currentStateName(), "Close");
}

TEST_F(animator, ClipsWriteOnlyWhatTheyAnimate) {
  auto* a = MakeAnimator();
  a->Play("Close");
  engine::Transform* panel = a->transform()->Find("Panel");
  // Set after Play, so x and the scale hold values that no curve of Close touches, while y is
  // animated and gets overwritten by the next frame.
  panel->set_localPosition({7, 0, 0});
  panel->set_localScale({3, 3, 1});
  Frames(2, kStep);  // 0.25 s
  EXPECT_FLOAT_EQ(panel->localPosition().x, 7.0f);
  EXPECT_FLOAT_EQ(panel->localPosition().y, 15.0f);
  EXPECT_FLOAT_EQ(panel->localScale().x, 3.0f);
  EXPECT_FLOAT_EQ(panel->localEulerAngles().z, 45.0f);
  EXPECT_FLOAT_EQ(panel->gameObject()->GetComponent<AnimatorReceiver>()->alpha, 0.5f);
  // At half time the linear curves are halfway, but the "active" curve is stepped: it holds 1
  // until its key at 0.5 s, which the next two frames reach.
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  Frames(2, kStep);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// Each case switches the animator off before its first frame and then runs a full second, twice
// the length of Expand. A running animator would have overwritten the scale of 2 and raised the
// completion event by then.
TEST_F(animator, DisabledAnimatorWritesNothingAndCallsNothing) {
  struct Case {
    const char* name;
    void (*off)(engine::Animator&);
  };
  const Case cases[] = {
      {"disabled", [](engine::Animator& a) { a.set_enabled(false); }},
      {"object inactive", [](engine::Animator& a) { a.gameObject()->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* a = MakeAnimator();
    c.off(*a);
    a->transform()->set_localScale({2, 2, 1});
    Frames(8, kStep);
    EXPECT_FLOAT_EQ(a->transform()->localScale().x, 2.0f);
    EXPECT_EQ(a->gameObject()->GetComponent<AnimatorReceiver>()->completes, 0);
    // Each case builds its own object, so the last one is removed before the next begins.
    engine::Destroy(a->gameObject());
  }
}

TEST_F(animator, MalformedControllersAreRejectedWithTheFileName) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // Each reason is only a fragment of the expected message, so the wording around it may change
  // without breaking the test.
  const Case cases[] = {
      {"{", "not a JSON object"},
      {R"({"states": []})", "at least one"},
      {R"({"states": [{"name": "A", "clip": "X"}]})", "unknown clip 'X'"},
      {R"({"states": [{"name": "A"}], "defaultState": "B"})", "unknown state 'B'"},
      {R"({"parameters": {"n": 1}, "states": [{"name": "A"}]})", "only bool"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Q", "exitTime": 1}]})",
       "unknown state 'Q'"},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "p"}]}]})",
       "unknown parameter 'p'"},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "A"}]})", "conditions or an exit time"},
      {R"({"clips": {"c": {"curves": [{"property": "colour", "keys": [{}]}]}}, "states": [{"name": "A"}]})",
       "unknown property 'colour'"},
      {R"({"clips": {"c": {"curves": [{"property": "alpha", "keys": []}]}}, "states": [{"name": "A"}]})",
       "keys"},
      {R"({"clips": {"c": {"events": [{"time": 1}]}}, "states": [{"name": "A"}]})", "needs a function"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_EQ(engine::AnimatorController::Parse(c.text, "bad.json", error), nullptr);
    // rfind with position 0 can match only at the start, which makes this a prefix test: the
    // message has to open with the file name.
    EXPECT_EQ(error.rfind("bad.json: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST_F(animator, ControllerFilesAreAssetsForSceneData) {
  std::filesystem::create_directories(content() / "animators");
  std::ofstream(content() / "animators" / "overlay.json") << animator_test::kControllerJson;
  WriteScene("A", R"({"objects": [{"name": "overlay", "components": [
      {"type": "AnimatorReceiver"},
      {"type": "Animator", "fields": {"controller": {"asset": "animators/overlay.json"}}}]}]})");
  engine().scenes().LoadScene("A");
  // Five frames last 0.625 s, one step past the end of Expand, so the state is Loop and the event
  // has fired once.
  Frames(5, kStep);
  auto* go = engine().world().Find("overlay");
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->GetComponent<engine::Animator>()->currentStateName(), "Loop");
  EXPECT_EQ(go->GetComponent<AnimatorReceiver>()->completes, 1);
}
