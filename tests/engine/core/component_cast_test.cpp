#include <gtest/gtest.h>

#include <vector>

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace {

class Shape : public engine::Component {};
class Circle : public Shape {};
class Marked {
 public:
  virtual ~Marked() = default;
};
class MarkedCircle : public Circle, public Marked {};
class Plain : public engine::Component {};

class component_cast : public testing_support::EngineTest {};  // NOLINT(readability-identifier-naming)

// Remembering a "no" per dynamic type must never turn a later "yes" for
// another type into a "no", whichever types meet the cast first.
TEST_F(component_cast, AnswersAsDynamicCastForEveryTypeAndTarget) {
  engine::GameObject* go = engine::GameObject::Create("Shapes");
  const std::vector<engine::Component*> components = {go->AddComponent<Plain>(),
                                                      go->AddComponent<MarkedCircle>(),
                                                      go->AddComponent<Shape>(), go->AddComponent<Circle>()};
  for (int round = 0; round < 2; ++round) {  // the second round answers from what the first remembered
    for (engine::Component* c : components) {
      SCOPED_TRACE(typeid(*c).name());
      EXPECT_EQ(engine::ComponentCast<Shape>(*c), dynamic_cast<Shape*>(c));
      EXPECT_EQ(engine::ComponentCast<Circle>(*c), dynamic_cast<Circle*>(c));
      EXPECT_EQ(engine::ComponentCast<Marked>(*c), dynamic_cast<Marked*>(c));  // across to an interface
      EXPECT_EQ(engine::ComponentCast<MarkedCircle>(*c), dynamic_cast<MarkedCircle*>(c));
    }
  }
  EXPECT_NE(engine::ComponentCast<Marked>(*components[1]), nullptr);
  EXPECT_EQ(engine::ComponentCast<Circle>(*components[2]), nullptr);
}

}  // namespace
