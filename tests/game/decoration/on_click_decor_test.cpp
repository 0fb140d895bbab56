/*
 * Presses and releases the wheel buttons through the input system and checks the button's colour,
 * the click count and which wheel set is visible. Each case opens its own engine and scene, so the
 * count is 1 in both.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/decoration/decor_manager.h"
#include "game/decoration/on_click_decor.h"
#include "tests/game/decoration/decor_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CAR_TYPE;
using game::CHARACTER_ENUM;

TEST(decoration, WheelButtonDarkensWhilePressedAndShowsItsWheelSet) {
  const struct {
    const char* button;
    const char* shown;
    const char* hidden;
  } cases[] = {{"BtnDecor_2", "Wheel2", "Wheel"}, {"BtnDecor_1", "Wheel", "Wheel2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    testing_support::TestEngine t;
    decor_test::Open(t, {}, CAR_TYPE::CRANE, CHARACTER_ENUM::OLKA);
    engine::GameObject* button = decor_test::Find(t, c.button);
    const auto* renderer = button->GetComponent<engine::SpriteRenderer>();
    engine::InputSystem& input = *engine::InputSystem::current();
    // Input works in screen coordinates while the button stands in the world, so the camera
    // converts the position first.
    const engine::Vector2 at =
        engine::Camera::main()->WorldToScreenPoint(button->transform()->position()).xy();
    input.Press(at);
    t.Frames(2);
    EXPECT_EQ(renderer->color(), game::OnClickDecor::kPressColor);
    EXPECT_EQ(game::DecorManager::ST_Instance()->p_CountClick, 1);
    // The other set must already be out of sight during the press; the chosen one is checked only
    // after Settle.
    EXPECT_FALSE(decor_test::Shown(t, c.hidden));
    input.Release(at);
    t.Frames(2);
    EXPECT_EQ(renderer->color(), game::OnClickDecor::kReleaseColor);
    decor_test::Settle(t);
    EXPECT_TRUE(decor_test::Shown(t, c.shown));
  }
}

}  // namespace
