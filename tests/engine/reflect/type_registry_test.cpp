#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"

namespace {

class RegistryProbe : public engine::Component {};
class RegistryProbeChild : public RegistryProbe {};  // never registered itself
class RegistryProbeTwin : public engine::Component {};

PIMBLE_REGISTER_COMPONENT(RegistryProbe);
// A second type under a name already taken.
[[maybe_unused]] const bool kTwinRegistered = engine::RegisterComponent<RegistryProbeTwin>("RegistryProbe");

TEST(reflect, TypesAreFoundByNameAndByExactDynamicType) {
  const engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  const engine::TypeInfo* probe = registry.Find("RegistryProbe");
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->type, std::type_index(typeid(RegistryProbe)));

  RegistryProbe plain;
  RegistryProbeChild child;
  RegistryProbeTwin twin;
  EXPECT_EQ(registry.FindFor(plain), probe);
  EXPECT_EQ(registry.FindFor(child), nullptr);  // a base's entry does not stand in for it
  const engine::TypeInfo* twinInfo = registry.FindFor(twin);
  ASSERT_NE(twinInfo, nullptr);
  EXPECT_EQ(twinInfo->name, "RegistryProbe");

  // The name keeps finding the type that took it first; both are listed.
  EXPECT_EQ(registry.Find("RegistryProbe"), probe);
  EXPECT_EQ(std::count_if(registry.types().begin(), registry.types().end(),
                          [](const auto& t) { return t->name == "RegistryProbe"; }),
            2);
  EXPECT_EQ(registry.Find("RegistryProb"), nullptr);
  EXPECT_EQ(registry.Find(""), nullptr);
}

}  // namespace
