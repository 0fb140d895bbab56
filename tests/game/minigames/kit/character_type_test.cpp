/*
 * Builds a scene text with one figure per character value, loads it and checks that each
 * CharacterType component got the value whose name stood in the data. The figures are found again
 * by object name, which is built from the same enum member names as the field. One more object
 * leaves the field out to show its default.
 */
#include "game/minigames/kit/character_type.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/reflect/enum_info.h"
#include "tests/game/minigames/kit/kit_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CHARACTER_ENUM;

TEST(minigames, CharacterTypeTellsEachFigureItsCharacterFromSceneData) {
  testing_support::TestEngine t;
  std::string objects;
  for (const auto& member : engine::EnumAscending<CHARACTER_ENUM>()) {
    if (!objects.empty()) objects += ", ";
    objects += R"({"name": "Figure_)" + std::string(member.name) +
               R"(", "components": [{"type": "CharacterType", "fields": {"p_character": ")" +
               std::string(member.name) + R"("}}]})";
  }
  objects += R"(, {"name": "Unset", "components": [{"type": "CharacterType"}]})";
  t.WriteScene("A", R"({"objects": [)" + objects + "]}");
  t.engine().scenes().LoadScene("A");
  t.Frame();
  for (const auto& member : engine::EnumAscending<CHARACTER_ENUM>()) {
    SCOPED_TRACE(member.name);
    engine::GameObject* go = kit_test::FindByName("Figure_" + std::string(member.name));
    ASSERT_NE(go, nullptr);
    ASSERT_NE(go->GetComponent<game::CharacterType>(), nullptr);
    EXPECT_EQ(go->GetComponent<game::CharacterType>()->p_character, member.value);
  }
  engine::GameObject* unset = kit_test::FindByName("Unset");
  ASSERT_NE(unset, nullptr);
  // No field was given in the scene data, so the component keeps its initial value.
  EXPECT_EQ(unset->GetComponent<game::CharacterType>()->p_character, CHARACTER_ENUM::OLKA);
}

}  // namespace
