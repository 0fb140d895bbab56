/*
 * Builds a chain of three objects in which each follower targets the one before it, then steps
 * frames and compares positions. The first frame sets the followers' whole position; later moves
 * of the head change only their x.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/decoration/move_page.h"
#include "tests/game/decoration/album_test_support.h"

TEST(decoration, MovePageKeepsEachFrame2000UnitsRightOfTheOneBefore) {
  testing_support::TestEngine t;
  engine::GameObject* first = engine::GameObject::Create("Page_0");
  first->transform()->set_position({100.0f, 50.0f, 3.0f});
  engine::GameObject* second = engine::GameObject::Create("Page_1");
  second->transform()->set_position({-7.0f, 600.0f, 0.0f});
  second->AddComponent<game::MovePage>()->p_Taget = first->transform();
  engine::GameObject* third = engine::GameObject::Create("Page_2");
  third->AddComponent<game::MovePage>()->p_Taget = second->transform();
  t.Frame();
  // At the start the follower takes the followed frame's place, 2000 to the right.
  EXPECT_EQ(second->transform()->position(), (engine::Vector3{2100.0f, 50.0f, 3.0f}));
  // One frame settles the whole chain: 100 + 2000 + 2000 = 4100. The y of 50 comes from the first
  // page, not from the 600 at which the second began.
  EXPECT_EQ(third->transform()->position(), (engine::Vector3{4100.0f, 50.0f, 3.0f}));
  // Then it follows along x only.
  first->transform()->set_position({-900.0f, 80.0f, 0.0f});
  t.Frames(2);
  EXPECT_EQ(second->transform()->position(), (engine::Vector3{1100.0f, 50.0f, 3.0f}));
  EXPECT_EQ(third->transform()->position(), (engine::Vector3{3100.0f, 50.0f, 3.0f}));
}
