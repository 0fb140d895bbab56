/*
 * Drives the shipped ambulance scene through its stages and checks the road, the roadside
 * characters, the stretcher and the blocking vehicles at chosen moments. Every scene test is a
 * struct derived from AmbulanceScene: a fresh engine loads the scene, then the body alternates
 * between causing something and stepping a counted number of frames. Causes are either component
 * methods called directly, such as OnTriggerEnter2D and OnMouseDown, or pointer input sent through
 * the camera. The road's stop flag, the tap flag and the vehicle counter are read through static
 * accessors, not through an instance. The last test builds the manager by hand with short or empty
 * lists.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/animator/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/foundation/utilities.h"
#include "game/minigames/road_rescue/ambulance/ambulance_car.h"
#include "game/minigames/road_rescue/ambulance/bots_ambulance.h"
#include "game/minigames/road_rescue/ambulance/game_manager_ambulance.h"
#include "game/minigames/road_rescue/ambulance/pimble_ambulance.h"
#include "game/minigames/road_rescue/ambulance/school_bus_ambulance.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_ambulance.h"
#include "tests/game/minigames/ambulance/ambulance_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using ambulance_test::ComponentOf;
using ambulance_test::FindByName;
using ambulance_test::kFrame;
using game::MoveBG_Ambulance;

/// The shipped scene for Mirel. With `quietRoadside` the roadside group is
/// hidden at once, so only the test's own calls reach the ambulance.
struct AmbulanceScene {
  // A failed ASSERT only returns from the function it stands in, so ASSERT_NO_FATAL_FAILURE passes
  // the failure up here and again in the test macro; without it the body would run on null
  // pointers. The instances are fetched after loading because the scene brings them into being.
  void Load(bool quietRoadside) {
    ASSERT_NO_FATAL_FAILURE(ambulance_test::LoadAmbulanceScene(engine_, game::CHARACTER_ENUM::OLKA));
    manager_ = game::GameManagerAmbulance::Instance();
    car_ = game::AmbulanceCar::ST_Instance();
    road_ = MoveBG_Ambulance::ST_Instance();
    ASSERT_NE(car_, nullptr);
    ASSERT_NE(road_, nullptr);
    if (quietRoadside) Find("Group0")->SetActive(false);
  }
  // Adding 0.5 before the cast rounds to the nearest whole frame, so a float product just under a
  // whole number does not lose one: 0.9 s gives 54 frames, 2.3 s gives 138.
  void Seconds(float s) { engine_.StepFrames(static_cast<int>(s * 60.0f + 0.5f), kFrame); }
  engine::GameObject* Find(const std::string& name) { return FindByName(engine_, name); }
  // Null when no object has the name; the tests dereference the result directly, so they pass only
  // names the scene is known to hold.
  engine::Collider2D* BoxOf(const std::string& name) {
    engine::GameObject* go = Find(name);
    return go != nullptr ? go->GetComponent<engine::BoxCollider2D>() : nullptr;
  }
  /// Presses on the object through the camera, as a finger would.
  void Press(const engine::GameObject& object) {
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(object.transform()->position());
    // One frame is stepped after the input, so the scene has already run with the press when the
    // caller checks its effect. MovePointerTo and Release do the same.
    engine::InputSystem::current()->Press(at.xy());
    engine_.Step(kFrame);
  }
  void MovePointerTo(engine::Vector3 world) {
    engine::InputSystem::current()->Move(engine::Camera::main()->WorldToScreenPoint(world).xy());
    engine_.Step(kFrame);
  }
  // Lets go wherever the pointer was last moved, so the drop point is set by the preceding
  // MovePointerTo.
  void Release() {
    auto* input = engine::InputSystem::current();
    input->Release(input->pointer().position());
    engine_.Step(kFrame);
  }
  // A missing object or skeleton gives an empty string, so a comparison with a clip name fails as
  // an ordinary expectation instead of dereferencing null.
  std::string AnimationOf(const std::string& name) {
    auto* skeleton = ComponentOf<engine::SkeletonAnimation>(engine_, name);
    return skeleton != nullptr ? skeleton->AnimationName() : std::string();
  }

  // Members are built in this order and destroyed in reverse: the log capture is there before the
  // engine starts and outlives it, and the folder must exist before its path is handed to the
  // engine.
  engine::LogCapture log_;
  testing_support::TempFolder data_;
  engine::Engine engine_{{PIMBLE_CONTENT_DIR, data_.path(), 1}};
  // Not owned: these point into the loaded scene, are filled by Load and are valid only while
  // engine_ lives.
  game::GameManagerAmbulance* manager_ = nullptr;
  game::AmbulanceCar* car_ = nullptr;
  MoveBG_Ambulance* road_ = nullptr;
};

// A test body run on the loaded scene (suite "minigames" mixes no fixture).
#define AMBULANCE_SCENE_TEST(name, quietRoadside)      \
  struct name##Body : AmbulanceScene {                 \
    void Run();                                        \
  };                                                   \
  TEST(minigames, name) {                              \
    name##Body body;                                   \
    ASSERT_NO_FATAL_FAILURE(body.Load(quietRoadside)); \
    body.Run();                                        \
  }                                                    \
  void name##Body::Run()

AMBULANCE_SCENE_TEST(AmbulanceSetUpLaysTheInjuredAsOlkaAndTheRoadsideInThreeSlots, false) {
  engine_.Step(kFrame);
  engine::GameObject* olka = Find("Olka");
  ASSERT_NE(olka, nullptr);
  EXPECT_EQ(olka->transform()->parent()->gameObject()->name(), "ParentInjured");
  EXPECT_FLOAT_EQ(olka->transform()->localScale().x, 0.65f);
  EXPECT_TRUE(olka->activeSelf());
  EXPECT_FALSE(olka->GetComponent<engine::Animator>()->enabled());
  ASSERT_TRUE(manager_->m_Pimble1);
  // Which of the two characters waits is not fixed, so the test reads the manager's choice and
  // derives the expected state of the other from it.
  const std::string waiting = manager_->m_Pimble1->name();
  EXPECT_TRUE(waiting == "Pimble_MIREL" || waiting == "Pimble_TANSU");
  const std::string other = waiting == "Pimble_MIREL" ? "Pimble_TANSU" : "Pimble_MIREL";
  EXPECT_FALSE(Find(other)->activeSelf());
  // Each slot holds one of the three; only the waiting character's slot is an item.
  std::set<std::string> held;
  int itemBoxes = 0;
  for (const char* slot : {"Slot_1", "Slot_2", "Slot_3"}) {
    engine::Transform* t = Find(slot)->transform();
    for (engine::Transform* child : t->children()) {
      const std::string name = child->gameObject()->name();
      if (name == "Bot1" || name == "Bot2" || name == waiting) {
        held.insert(name);
        EXPECT_EQ(child->localPosition().x, 0.0f);
      }
    }
    // An enabled box marks the slot as an item. Counting them while checking the parent proves
    // both that there is exactly one and that it is the waiting character's.
    if (BoxOf(slot)->enabled()) {
      ++itemBoxes;
      EXPECT_EQ(manager_->m_Pimble1->transform()->parent(), t);
    }
  }
  EXPECT_EQ(held, (std::set<std::string>{"Bot1", "Bot2", waiting}));
  EXPECT_EQ(itemBoxes, 1);
  // Comparing sets accepts either assignment of the clips but still requires the two bots to
  // differ: the same clip on both would give a set of one.
  EXPECT_EQ((std::set<std::string>{AnimationOf("Bot1"), AnimationOf("Bot2")}),
            (std::set<std::string>{"Bot_Idle_1", "Bot_Idle_2"}));
  // The injured character takes its pose when its group is shown.
  Find("Group1")->SetActive(true);
  engine_.Step(kFrame);
  EXPECT_EQ(AnimationOf("Olka"), "Olka_Hurt");
}

AMBULANCE_SCENE_TEST(AmbulanceItemBrakesTheRoadAfterASecondAtFiveHundred, true) {
  Seconds(3.0f);  // driven in: the road runs
  ASSERT_FALSE(MoveBG_Ambulance::ST_Stop());
  engine::GameObject* slot = manager_->m_Pimble1->transform()->parent()->gameObject();
  // The trigger is called by hand, so the moment of contact is exact. The call itself lowers the
  // speed and disables the slot's box; the stop flag follows only after a delay.
  car_->OnTriggerEnter2D(BoxOf(slot->name()));
  EXPECT_FALSE(MoveBG_Ambulance::ST_Stop());
  EXPECT_EQ(road_->p_SpeedBG, 500.0f);
  EXPECT_FALSE(BoxOf(slot->name())->enabled());
  // The checks stand at 54 and 66 frames after the contact, on either side of the 60 frames that
  // make one second.
  Seconds(0.9f);
  EXPECT_FALSE(MoveBG_Ambulance::ST_Stop());
  Seconds(0.2f);
  EXPECT_TRUE(MoveBG_Ambulance::ST_Stop());
}

AMBULANCE_SCENE_TEST(AmbulanceTappedBotWalksOffAndFallsSilentTwoAndAHalfSecondsLater, false) {
  Seconds(3.0f);
  engine::GameObject* bot = Find("Bot1");
  engine::AudioSource* cry = bot->GetComponent<game::Bots_Ambulance>()->p_SoundBot.get();
  ASSERT_NE(cry, nullptr);
  const float startY = bot->transform()->position().y;
  bot->GetComponent<game::Bots_Ambulance>()->OnMouseDown();
  engine_.Step(kFrame);
  const std::string walk = AnimationOf("Bot1");
  // Either walk clip is accepted, because the test does not control which one the bot takes.
  EXPECT_TRUE(walk == "Bot_Walk_1" || walk == "Bot_Walk_2") << walk;
  EXPECT_EQ(bot->GetComponent<engine::SkeletonAnimation>()->renderer().sortingLayerName, "skeleton");
  EXPECT_TRUE(cry->isPlaying());
  // With the frame stepped after the tap this makes 139 frames, about 2.32 s. At 200 units a
  // second the bot has climbed about 463, past the 400 required, and the cry is not muted yet.
  Seconds(2.3f);
  EXPECT_FALSE(cry->mute());
  EXPECT_GT(bot->transform()->position().y, startY + 400.0f);
  // 18 more frames bring the total to 157, about 2.62 s, just beyond the two and a half seconds
  // after which the cry is muted.
  Seconds(0.3f);
  EXPECT_TRUE(cry->mute());
  Seconds(2.0f);  // 800 up at 200 a second
  EXPECT_FALSE(bot->activeSelf());
}

AMBULANCE_SCENE_TEST(AmbulanceWaitingCharacterLeavingIdlesTheAmbulanceAndTheRoadRunsOnAtFourteenHundred,
                     true) {
  Seconds(3.0f);
  // ST_Stop() returns a reference, so the road can be put at rest by assignment instead of waiting
  // for an item to brake it.
  MoveBG_Ambulance::ST_Stop() = true;
  engine::GameObject* waiting = manager_->m_Pimble1.get();
  waiting->GetComponent<game::Pimble_Ambulance>()->OnMouseDown();
  // The tap clears the stop flag, and the character's exit from the ambulance's trigger sets it
  // again. The two calls must come in this order for the pause below to begin.
  EXPECT_FALSE(MoveBG_Ambulance::ST_Stop());
  EXPECT_TRUE(waiting->GetComponent<engine::Animator>()->GetBool("IsScale"));
  car_->OnTriggerExit2D(waiting->GetComponent<engine::BoxCollider2D>());
  EXPECT_TRUE(MoveBG_Ambulance::ST_Stop());
  EXPECT_FALSE(waiting->activeSelf());
  auto* animator = car_->gameObject()->GetComponent<engine::Animator>();
  EXPECT_TRUE(animator->GetBool("IdleCarAmbulance"));
  // The vibration ends in StopForestCar: a second later the road runs on.
  Seconds(0.5f);
  EXPECT_TRUE(MoveBG_Ambulance::ST_Stop());
  // 1.8 s after the exit in total, enough for the vibration and the second that follows it; the
  // check at 0.5 s shows that the road did not start early.
  Seconds(1.3f);
  EXPECT_FALSE(animator->GetBool("IdleCarAmbulance"));
  EXPECT_FALSE(MoveBG_Ambulance::ST_Stop());
  EXPECT_EQ(road_->p_SpeedBG, 1400.0f);
}

AMBULANCE_SCENE_TEST(AmbulanceAfterTheWaitingCharactersTapNothingAtTheRoadsideStopsIt, true) {
  Seconds(3.0f);
  MoveBG_Ambulance::ST_Stop() = true;
  manager_->m_Pimble1->GetComponent<game::Pimble_Ambulance>()->OnMouseDown();
  // Later checks rest on this static flag: with it set, further taps and contacts at the roadside
  // must have no effect. ASSERT ends the test if the tap did not register.
  ASSERT_TRUE(game::Pimble_Ambulance::ST_IsClick());
  // A bot tap is refused now, so a bot reaching the ambulance must not stop it.
  Find("Bot2")->GetComponent<game::Bots_Ambulance>()->OnMouseDown();
  engine_.Step(kFrame);
  EXPECT_FALSE(Find("Bot2")->GetComponent<game::Bots_Ambulance>()->p_TestSetLayerCollider);
  car_->OnTriggerEnter2D(BoxOf("Bot2"));
  engine::GameObject* slot = manager_->m_Pimble1->transform()->parent()->gameObject();
  car_->OnTriggerEnter2D(BoxOf(slot->name()));  // tapped before its slot arrived
  car_->OnTriggerExit2D(BoxOf("Bot2"));
  // Longer than the one-second delay before an item stops the road, so a brake wrongly started by
  // any of the trigger calls above would have shown by now.
  Seconds(2.0f);
  EXPECT_FALSE(MoveBG_Ambulance::ST_Stop());
}

AMBULANCE_SCENE_TEST(AmbulanceStageTwoPullsUpOpensTheStretcherAndLoadsTheInjuredDroppedInside, true) {
  Find("Group1")->SetActive(true);
  // The stage is set directly, which skips the waiting character's part. It is set before the
  // frames run, so the drive-in already happens in stage two.
  road_->p_IsItem = 2;
  Seconds(3.0f);
  car_->OnTriggerEnter2D(BoxOf("Olka"));
  EXPECT_FALSE(MoveBG_Ambulance::ST_Stop());  // the injured character itself stops nothing
  car_->OnTriggerEnter2D(BoxOf("StopInjured"));
  EXPECT_FALSE(BoxOf("StopInjured")->enabled());
  EXPECT_EQ(road_->p_SpeedBG, 100.0f);
  engine::GameObject* olka = Find("Olka");
  // Before the stretcher opens the injured character cannot be grabbed.
  MoveBG_Ambulance::ST_Stop() = true;
  olka->GetComponent<game::Pimble_Ambulance>()->OnMouseDown();
  EXPECT_FALSE(olka->GetComponent<game::Pimble_Ambulance>()->m_IsDrag);
  MoveBG_Ambulance::ST_Stop() = false;
  Seconds(4.1f);  // pulled up: "Stop", then "Cap_Cuu_1", then "Cap_Cuu_2" looped
  EXPECT_EQ(AnimationOf("Ambulance"), "Stop");
  // About 5.6 s after the StopInjured contact the opening clip has given way to the looped one,
  // and from here on the injured character can be dragged.
  Seconds(1.5f);
  EXPECT_EQ(AnimationOf("Ambulance"), "Cap_Cuu_2");
  EXPECT_TRUE(car_->p_TestAnimAmbulance2);
  EXPECT_TRUE(MoveBG_Ambulance::ST_Stop());

  // A drop on a corner is outside: back where the drag began.
  const engine::Vector3 start = olka->transform()->position();
  engine::GameObject* low = Find("PosTestColl1");
  // The object is placed on the corner marker directly and only the release is called, so the drop
  // test is checked at the very edge without depending on pointer movement.
  olka->transform()->set_position(low->transform()->position());
  olka->GetComponent<game::Pimble_Ambulance>()->OnMouseUp();
  Seconds(1.1f);
  EXPECT_NEAR(olka->transform()->position().x, start.x, 0.01f);
  // Inside: onto the stretcher, then "Cap_Cuu_3" loads it and the ambulance drives on.
  Press(*olka);
  MovePointerTo(Find("1_Bang_ca")->transform()->position());
  Release();
  EXPECT_EQ(olka->transform()->parent()->gameObject()->name(), "1_Bang_ca");
  Seconds(0.6f);
  EXPECT_EQ(AnimationOf("Ambulance"), "Cap_Cuu_3");
  // 1.3 s after the release the loading clip is over: the character and its shadow are hidden and
  // the road moves again at 1200.
  Seconds(0.7f);
  EXPECT_FALSE(olka->activeSelf());
  EXPECT_FALSE(Find("ShadowInjured")->activeSelf());
  EXPECT_FALSE(MoveBG_Ambulance::ST_Stop());
  EXPECT_EQ(road_->p_SpeedBG, 1200.0f);
  Seconds(5.1f);
  EXPECT_NEAR(car_->transform()->position().x, Find("PositionBegin")->transform()->position().x, 0.01f);
  EXPECT_EQ(AnimationOf("Ambulance"), "Run");
}

AMBULANCE_SCENE_TEST(AmbulanceBlockingVehiclesLeaveThroughTheBandsAndTheSecondWinsOnce, true) {
  Seconds(3.0f);
  road_->p_IsItem = 3;
  // The road's current item is set before the group is shown, so the first vehicle finds stage and
  // item in place on its first frame.
  road_->m_ObjItem = engine::Ref<engine::GameObject>(Find("Group2"));
  Find("Group2")->SetActive(true);
  engine_.Step(kFrame);
  engine::GameObject* first = Find("OtherCar_1");
  auto* block = first->GetComponent<game::SchoolBus_Ambulance>();
  EXPECT_EQ(road_->p_SpeedBG, 1000.0f);
  Press(*first);  // refused until it has slowed the road
  EXPECT_FALSE(block->m_IsDrag);
  // Ends the refused press, so that the later one on the same vehicle starts from a pointer that
  // is up.
  Release();
  Seconds(3.1f);
  EXPECT_EQ(road_->p_SpeedBG, 400.0f);
  // The hint: 8 s without a drag, 200 above the vehicle.
  Seconds(5.5f);
  // Searched inside the group, because Group3 has a child named "Hand" as well and a lookup
  // through the whole scene would not tell them apart.
  engine::GameObject* hand = game::Utilities::FindObjectChild(Find("Group2"), "Hand");
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->activeSelf());
  // A pointer that jumps far past the upper limit in one frame still lets go.
  Press(*first);
  EXPECT_FALSE(hand->activeSelf());
  engine::Vector3 far = first->transform()->position();
  far.y += 2000.0f;
  MovePointerTo(far);
  engine_.Step(kFrame);
  Release();
  EXPECT_FALSE(block->m_IsDrag);
  Seconds(0.6f);
  // A vehicle sent up is drawn at order -20, and the one sent down later at 20, so the direction
  // of the drag decides the layer.
  EXPECT_EQ(first->GetComponent<engine::SkeletonAnimation>()->renderer().sortingOrder, -20);
  EXPECT_EQ(road_->p_SpeedBG, 1200.0f);
  Seconds(6.1f);
  // The counter starts at 2 and the first vehicle's departure lowers it to 1. The second departure
  // wins without lowering it further, which is why 1 is expected again at the end.
  EXPECT_EQ(game::GameManagerAmbulance::ST_CountOtherCar(), 1);
  EXPECT_FALSE(Find("Group2")->activeSelf());
  ASSERT_TRUE(Find("Group3")->activeSelf());

  // The second one goes down; no hint for it.
  engine::GameObject* second = Find("OtherCar_2");
  // Well beyond the 8 s after which the first vehicle showed its hand, so a hint here would
  // already be visible.
  Seconds(12.0f);
  engine::GameObject* secondHand = game::Utilities::FindObjectChild(Find("Group3"), "Hand");
  ASSERT_NE(secondHand, nullptr);
  EXPECT_FALSE(secondHand->activeSelf());
  Press(*second);
  engine::Vector3 low = second->transform()->position();
  low.y -= 2000.0f;
  MovePointerTo(low);
  engine_.Step(kFrame);
  Release();
  Seconds(0.6f);
  EXPECT_EQ(second->GetComponent<engine::SkeletonAnimation>()->renderer().sortingOrder, 20);
  engine::GameObject* storyboard = Find("STB_Final_OLKA");
  ASSERT_NE(storyboard, nullptr);
  // 6.4 s after the release the vehicle is still on its way; the 0.3 s that follow bring it to 6.7
  // s, which places its arrival between the two checks.
  Seconds(5.8f);
  EXPECT_FALSE(storyboard->activeInHierarchy());
  Seconds(0.3f);  // arrived: the closing storyboard plays in place of the game
  EXPECT_TRUE(storyboard->activeInHierarchy());
  // A later finish test wins nothing more: no second hand-over is asked for.
  const std::string handedOver = engine_.scenes().lastRequest();
  second->GetComponent<game::SchoolBus_Ambulance>()->CheckFinish();
  EXPECT_EQ(game::GameManagerAmbulance::ST_CountOtherCar(), 1);
  EXPECT_EQ(engine_.scenes().lastRequest(), handedOver);
}

}  // namespace

namespace {

// Start-up must cope with lists shorter than it expects. In the cases the injured index points
// past the list (5 of 2, or 0 of none), nobody is left to wait (one figure, who is the injured),
// or three figures share one slot.
TEST(minigames, AmbulanceManagerSkipsWhatItsListsLack) {
  struct Case {
    const char* label;
    int figures;
    int slots;
    int injured;
  };
  for (const Case& c : {Case{"nothing listed", 0, 0, 0}, Case{"injured index past the list", 2, 3, 5},
                        Case{"only the injured", 1, 1, 0}, Case{"one slot for three", 3, 1, 2}}) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    auto* host = engine::GameObject::Create("Manager");
    // The host stays inactive while the component is added and its lists are filled, so the
    // manager's start-up code first runs with the finished lists when the host is activated.
    host->SetActive(false);
    auto* manager = host->AddComponent<game::GameManagerAmbulance>();
    for (int i = 0; i < c.figures; ++i) {
      auto* figure = engine::GameObject::Create("Figure" + std::to_string(i));
      figure->SetActive(false);
      manager->p_ListPimble.emplace_back(figure);
    }
    for (int i = 0; i < c.slots; ++i) {
      auto* slot = engine::GameObject::Create("Slot" + std::to_string(i));
      slot->AddComponent<engine::BoxCollider2D>()->set_enabled(false);
      manager->p_Position.emplace_back(slot);
    }
    manager->p_IndexPimble = c.injured;
    host->SetActive(true);
    t.Frames(3);
    // The vehicle counter has its starting value of 2 whatever the lists held, and reaching this
    // line shows that three frames ran without a crash.
    EXPECT_EQ(game::GameManagerAmbulance::ST_CountOtherCar(), 2);
  }
}

}  // namespace
