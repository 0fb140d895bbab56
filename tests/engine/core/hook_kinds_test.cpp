#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

class Quiet : public engine::Component {};
class Updating : public engine::Component, public engine::IUpdate {
 public:
  void Update() override { Calls().push_back(gameObject()->name() + ":update"); }
};
// Derived from a type that updates, adding a hook of its own.
class UpdatingLate : public Updating, public engine::ILateUpdate {
 public:
  void LateUpdate() override { Calls().push_back(gameObject()->name() + ":late"); }
};
class Fixed : public engine::Component, public engine::IFixedUpdate {
 public:
  void FixedUpdate() override { Calls().push_back(gameObject()->name() + ":fixed"); }
};

class hook_kinds : public testing_support::EngineTest {};  // NOLINT(readability-identifier-naming)

// Each component takes part in exactly the hooks of its own type, however
// the types' first registrations interleave.
TEST_F(hook_kinds, EachTypeRunsExactlyItsOwnHooks) {
  Calls().clear();
  for (const char* round : {"a", "b"}) {
    auto* go = engine::GameObject::Create(round);
    go->AddComponent<UpdatingLate>();
    go->AddComponent<Quiet>();
    go->AddComponent<Updating>();
    go->AddComponent<Fixed>();
  }
  Frame(0.02f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a:fixed", "b:fixed", "a:update", "a:update", "b:update",
                                               "b:update", "a:late", "b:late"}));
}

}  // namespace
