/*
 * Registers the stop marker and exposes its completion flag so that scenes can preset it.
 */
#include "game/minigames/construction_food_jeep/crane/test_position.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(TestPosition);

void TestPosition::Reflect(engine::TypeBuilder<TestPosition>& t) {
  t.Field("p_Complete", &TestPosition::p_Complete, "the stop needs no more work");
}

}  // namespace game
