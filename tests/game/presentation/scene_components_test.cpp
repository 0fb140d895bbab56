/*
 * Exercises small scene components on objects built in code, each test inside its own TestEngine.
 * They cover sorting orders and layers, rotations that are held, driven or undone, and the
 * relaying of trigger events. The usual course is to set fields or transforms, step frames and
 * read the engine state that results. Rotation and trigger tests step 0.02 s a frame to match the
 * physics step; the last test calls the relay's handlers directly and needs no collision.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/auto_rotation.h"
#include "game/presentation/not_editable_rect.h"
#include "game/presentation/object_trigger_2d.h"
#include "game/presentation/rotation_locker.h"
#include "game/presentation/sorting_layer.h"
#include "game/presentation/sprite_holder.h"
#include "tests/game/presentation/hud_test_support.h"

namespace {

std::vector<int> Orders(const std::vector<engine::SpriteRenderer*>& sprites) {
  std::vector<int> out;
  for (auto* s : sprites) out.push_back(s->sortingOrder());
  return out;
}

}  // namespace

TEST(presentation, SpriteHolderRaisesAndRestoresTheOrdersItSaved) {
  testing_support::TestEngine t;
  auto* holder = engine::GameObject::Create("Piece")->AddComponent<game::SpriteHolder>();
  std::vector<engine::SpriteRenderer*> sprites;
  for (int order : {3, 7}) {
    auto* s = engine::GameObject::Create("Part")->AddComponent<engine::SpriteRenderer>();
    s->set_sortingOrder(order);
    sprites.push_back(s);
    holder->p_sprites.emplace_back(s);
  }

  holder->ReturnOriginLayer();  // nothing saved yet
  EXPECT_EQ(Orders(sprites), (std::vector{3, 7}));
  for (int pick = 0; pick < 2; ++pick) {  // picked, dropped, picked again
    // The argument is added to each order, not put in its place: 3 and 7 become 103 and 107, so
    // the parts keep their order among themselves. The second pass shows that a restore leaves the
    // holder ready to save again.
    holder->SetNewLayer(100);
    EXPECT_EQ(Orders(sprites), (std::vector{103, 107}));
    holder->ReturnOriginLayer();
    EXPECT_EQ(Orders(sprites), (std::vector{3, 7}));
  }
  // A second raise without a restore saves the orders as they stand, already raised. 103 and 107
  // become 203 and 207, and the restore goes back to 103 and 107; the original 3 and 7 are no
  // longer reached.
  holder->SetNewLayer(100);
  holder->SetNewLayer(100);
  EXPECT_EQ(Orders(sprites), (std::vector{203, 207}));
  holder->ReturnOriginLayer();
  EXPECT_EQ(Orders(sprites), (std::vector{103, 107}));

  holder->SetColor({1, 0, 0, 1});
  // Checking the second sprite shows that the colour goes beyond the first entry.
  EXPECT_EQ(sprites[1]->color(), (engine::Color{1, 0, 0, 1}));
}

TEST(presentation, SortingLayerSetsItsSkeletonsLayerByName) {
  testing_support::TestEngine t;
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<game::SortingLayer>();
  bare->Set_Layer("UI");  // no skeleton: nothing

  auto* go = engine::GameObject::Create("Figure");
  engine::SkeletonAnimation* skeleton = hud_test::AddSkeleton(go, "Idle");
  auto* layer = go->AddComponent<game::SortingLayer>();
  // The field is set before the first frame, which applies it; Set_Layer below takes effect
  // without a frame.
  layer->NameLayer = game::SortingLayer::Layer::UI;
  t.Frame();
  EXPECT_EQ(skeleton->renderer().sortingLayerName, "UI");
  layer->Set_Layer("Default");
  EXPECT_EQ(skeleton->renderer().sortingLayerName, "Default");
}

TEST(presentation, RotationLockerKeepsItsObjectUprightUnderATurningParent) {
  testing_support::TestEngine t;
  auto* parent = engine::GameObject::Create("Wheel");
  auto* child = engine::GameObject::Create("Seat", parent->transform());
  child->AddComponent<game::RotationLocker>();
  for (int step = 1; step <= 5; ++step) {
    // The parent ends at 200 degrees, past half a turn, so the child is also tested where angles
    // may wrap to negative values.
    parent->transform()->set_localEulerAngles({0, 0, 40.0f * static_cast<float>(step)});
    t.Frame(0.02f);  // one physics step
    // Adding 360 before fmod brings small negative angles into 0 to 360: -0.0005 becomes 359.9995.
    // Upright can thus show at either end of the range, and the check below accepts both.
    const float z = std::fmod(child->transform()->rotationZ() + 360.0f, 360.0f);
    EXPECT_TRUE(z < 1e-3f || z > 360.0f - 1e-3f) << z;
  }
}

TEST(presentation, AutoRotationTurnsClockwiseAQuarterTurnPerSecondWhileOn) {
  testing_support::TestEngine t;
  auto* spin = engine::GameObject::Create("Star")->AddComponent<game::AutoRotation>();
  // Fifty frames of 0.02 s make one second. A step is 90 / 50 = 1.8 degrees, more than the 0.5
  // tolerance, so a single missing or surplus step fails the test.
  t.Frames(50, 0.02f);
  EXPECT_NEAR(spin->transform()->localEulerAngles().z, -90.0f, 0.5f);
  spin->p_isAuto = false;
  t.Frames(50, 0.02f);
  EXPECT_NEAR(spin->transform()->localEulerAngles().z, -90.0f, 0.5f);
}

TEST(presentation, NotEditableRectCentresItsRectAndUndoesTurnsNotDeclared) {
  testing_support::TestEngine t;
  auto* go = engine::GameObject::Create("Button");
  auto* rect = go->UseTransform<engine::RectTransform>();
  // Anchor and pivot start off centre, so the values checked after the frame can only come from
  // the component.
  rect->set_anchorMin({0, 0});
  rect->set_pivot({1, 1});
  auto* held = go->AddComponent<game::NotEditableRect>();
  t.Frame();
  EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(rect->anchorMax(), (engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(rect->pivot(), (engine::Vector2{0.5f, 0.5f}));
  // The turn is repeated to show that it is undone in every frame, not just in the first.
  for (int frame = 0; frame < 3; ++frame) {
    rect->set_localEulerAngles({0, 0, 30});
    t.Frame();
    EXPECT_FLOAT_EQ(rect->eulerAngles().z, 0.0f);
  }
  // A turn announced through StartRotation is kept, where the same kind of change made directly on
  // the rect was reset.
  held->StartRotation({0, 0, 45}, true, true);
  t.Frame();
  EXPECT_NEAR(rect->eulerAngles().z, 45.0f, 1e-4f);
}

TEST(presentation, ObjectTriggerRelaysEnterAndExitToItsActions) {
  testing_support::TestEngine t;
  auto* zone = engine::GameObject::Create("Zone");
  zone->AddComponent<engine::BoxCollider2D>()->set_isTrigger(true);
  auto* relay = zone->AddComponent<game::ObjectTrigger2D>();
  auto* item = engine::GameObject::Create("Item");
  // The item starts far outside the zone, so the first frames bring no enter event.
  item->transform()->set_position({500, 0, 0});
  auto* body = item->AddComponent<engine::Rigidbody2D>();
  // A kinematic body is not moved by gravity, so the item is exactly where the test puts it.
  body->set_bodyType(engine::RigidbodyType2D::Kinematic);
  auto* itemCollider = item->AddComponent<engine::BoxCollider2D>();
  std::vector<engine::Collider2D*> entered;
  std::vector<engine::Collider2D*> left;
  relay->TriggerExit = [&left](engine::Collider2D* other) { left.push_back(other); };
  t.Frames(2, 0.02f);
  // Assigned after frames have already run: the relay has to look at the field when the event
  // comes, not keep what it held at the start.
  relay->TriggerEnter = [&entered](engine::Collider2D* other) { entered.push_back(other); };

  item->transform()->set_position({0, 0, 0});
  t.Frames(2, 0.02f);
  item->transform()->set_position({500, 0, 0});
  t.Frames(2, 0.02f);
  // One entry each: staying inside for a second step must not report the enter again.
  EXPECT_EQ(entered, std::vector<engine::Collider2D*>{itemCollider});
  EXPECT_EQ(left, std::vector<engine::Collider2D*>{itemCollider});
}

TEST(presentation, ObjectTriggerChainsAnAppendedActionAfterTheEarlierOne) {
  testing_support::TestEngine t;
  auto& relay = *engine::GameObject::Create("Zone")->AddComponent<game::ObjectTrigger2D>();
  std::vector<std::string> calls;
  relay.AppendTriggerExit(nullptr);  // nothing to chain: stays unset
  EXPECT_FALSE(relay.TriggerExit);
  relay.TriggerExit = [&calls](engine::Collider2D*) { calls.emplace_back("earlier"); };
  relay.AppendTriggerExit([&calls](engine::Collider2D*) { calls.emplace_back("appended"); });
  relay.AppendTriggerEnter([&calls](engine::Collider2D*) { calls.emplace_back("enter"); });
  // The handlers are called by hand with a null collider, which the recording lambdas ignore. Exit
  // goes first, so "enter" comes last in the expected list.
  relay.OnTriggerExit2D(nullptr);
  relay.OnTriggerEnter2D(nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"earlier", "appended", "enter"}));
}
