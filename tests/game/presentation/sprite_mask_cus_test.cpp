/*
 * Checks how nested and sibling masks share out stencil references and pass them to the sprites
 * and meshes below them. The tests build small object trees, run a frame, and read the result from
 * the mask, from a renderer's material or from the render system's draw list. References start at
 * 128 for outermost masks, 64 one level down and 32 two levels down, with siblings counting up
 * from there. Which level a mask gets depends on the enabled masks above it, so switching one off
 * moves everything beneath it.
 */
#include "game/presentation/sprite_mask_cus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::GameObject;
using game::SpriteMaskCus;

// Each call makes its own 4x4 texture and a sprite covering all of it, with the pivot in the
// middle, so no two renderers share a sprite.
std::shared_ptr<engine::Sprite> MakeSprite() {
  auto texture = std::make_shared<engine::Texture2D>(4, 4);
  return engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
}

// A null parent leaves the new object at the top of the scene, which makes a mask added to it an
// outermost one.
GameObject* Child(const std::string& name, GameObject* parent) {
  auto* go = GameObject::Create(name);
  if (parent != nullptr) go->transform()->SetParent(parent->transform());
  return go;
}

SpriteMaskCus* AddMask(const std::string& name, GameObject* parent = nullptr) {
  return Child(name, parent)->AddComponent<SpriteMaskCus>();
}

engine::SpriteRenderer* AddSprite(const std::string& name, GameObject* parent) {
  auto* r = Child(name, parent)->AddComponent<engine::SpriteRenderer>();
  r->set_sprite(MakeSprite());
  return r;
}

// Finds the first entry whose object has this name, or null when nothing by that name was drawn.
// Names must therefore be unique within a test that uses it. The pointer leads into the render
// system's own list, so look the entry up again after each frame.
const engine::DrawEntry* Drawn(const std::string& name) {
  for (const auto& e : engine::RenderSystem::Current()->drawList()) {
    if (e.object && e.object->name() == name) return &e;
  }
  return nullptr;
}

}  // namespace

TEST(presentation, SpriteMaskSiblingsTakeFreeReferencesOfTheirLevel) {
  testing_support::TestEngine t;
  auto* first = AddMask("first");
  auto* second = AddMask("second");
  t.Frame();
  EXPECT_EQ(first->stencilId(), 128);
  EXPECT_EQ(second->stencilId(), 129);
  first->set_enabled(false);
  // The reference is given back inside set_enabled, with no frame in between.
  EXPECT_EQ(first->stencilId(), 0);
  auto* third = AddMask("third");
  t.Frame();
  // The lowest free reference is reused: 128 came back from first, so third takes it instead of
  // 130, and second keeps its 129.
  EXPECT_EQ(third->stencilId(), 128);
  EXPECT_EQ(second->stencilId(), 129);
}

TEST(presentation, SpriteMaskNestedLevelsWriteTheirStencilStateIntoTheDrawList) {
  testing_support::TestEngine t;
  auto* root = AddMask("root");
  auto* middle = AddMask("middle", root->gameObject());
  auto* inner = AddMask("inner", middle->gameObject());
  AddSprite("clipped", inner->gameObject());
  t.Frame();
  struct Expected {
    const char* name;
    int reference, comparison, readMask, queue;
    bool writes;
  };
  // The reference halves with each level: 128, 64, 32. Queues rise by two per mask level, 3000,
  // 3002, 3004, and the clipped sprite sits one above its mask at 3005, so it draws after inner
  // has written the stencil. It carries inner's 32 but writes nothing itself.
  for (const Expected& e : std::vector<Expected>{{"root", 128, 8, 255, 3000, true},
                                                 {"middle", 64, 2, 255, 3002, true},
                                                 {"inner", 32, 2, 127, 3004, true},
                                                 {"clipped", 32, 3, 255, 3005, false}}) {
    SCOPED_TRACE(e.name);
    const auto* entry = Drawn(e.name);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->stencil.test);
    EXPECT_EQ(entry->stencil.reference, e.reference);
    EXPECT_EQ(entry->stencil.comparison, e.comparison);
    EXPECT_EQ(entry->stencil.readMask, e.readMask);
    EXPECT_EQ(entry->renderQueue, e.queue);
    EXPECT_EQ(entry->stencil.writesStencil, e.writes);
  }
  // Levels count from 0, so the third mask in the chain is at level 2. Its id within the level is
  // 0 because no other mask shares that level.
  EXPECT_EQ(inner->level(), 2);
  EXPECT_TRUE(inner->isChild());
  EXPECT_EQ(inner->maskIdPerLevel(), 0);
}

TEST(presentation, SpriteMaskOverflowsAreLoggedAndFallBack) {
  testing_support::TestEngine t;
  engine::LogCapture log;
  GameObject* parent = nullptr;
  SpriteMaskCus* deepest = nullptr;
  // Four masks in a chain would need levels 0 to 3. The last one exceeds the maximum of 2, which
  // is logged, and it is held at level 2.
  for (int i = 0; i < 4; ++i) {
    deepest = AddMask("level" + std::to_string(i), parent);
    parent = deepest->gameObject();
  }
  t.Frame();
  EXPECT_TRUE(log.Contains("Maximum number of mask levels has been exceeded: max=2 current=3",
                           engine::LogLevel::Error));
  EXPECT_EQ(deepest->level(), 2);

  std::vector<SpriteMaskCus*> siblings;
  // These join level 0, where the chain's root already holds 128. The first sibling takes 129, and
  // because one place is gone the last finds no free reference and stays at 0.
  for (int i = 0; i < SpriteMaskCus::kMasksPerLevel; ++i) siblings.push_back(AddMask("sibling"));
  t.Frame();
  EXPECT_TRUE(
      log.Contains("Maximum number of mask per levels has been exceeded: 31", engine::LogLevel::Error));
  EXPECT_EQ(siblings.back()->stencilId(), 0);  // the chain's root holds 128
  EXPECT_EQ(siblings.front()->stencilId(), 129);
}

TEST(presentation, SpriteMaskDisabledLetsItsSpritesFollowTheParentOrDrawEverywhere) {
  testing_support::TestEngine t;
  auto* root = AddMask("root");
  auto* child = AddMask("child", root->gameObject());
  auto* sprite = AddSprite("sprite", child->gameObject());
  t.Frame();
  // The sprite takes the reference of its nearest enabled mask, here child at the second level.
  EXPECT_EQ(sprite->sharedMaterial()->GetInt("_Stencil"), 64);

  child->set_enabled(false);
  t.Frame();
  EXPECT_EQ(sprite->sharedMaterial()->GetInt("_Stencil"), 128);
  EXPECT_EQ(sprite->sharedMaterial()->GetInt("_StencilComp"), SpriteMaskCus::kCompareEqual);
  EXPECT_FALSE(Drawn("child"));  // its shape no longer draws

  // With root off and child on again, child has no enabled mask above it, so it moves up from
  // reference 64 to 128.
  root->set_enabled(false);
  child->set_enabled(true);
  t.Frame();
  EXPECT_EQ(child->level(), 0);  // only enabled masks count
  EXPECT_EQ(child->stencilId(), 128);
  child->set_enabled(false);
  // No enabled mask is left above the sprite, so its comparison opens up at once, without waiting
  // for a frame.
  EXPECT_EQ(sprite->sharedMaterial()->GetInt("_StencilComp"), SpriteMaskCus::kCompareAlways);
}

// Both sprites start from one material but sit under different masks. Each draw entry must show
// its own mask's reference, so the masks cannot write theirs into the shared asset.
TEST(presentation, SpriteMaskASharedStencilMaterialDoesNotCarryAnotherMasksReference) {
  testing_support::TestEngine t;
  auto shared = std::make_shared<engine::Material>(engine::Shader::Find("SpriteMask/Default"));
  auto* left = AddMask("left");
  auto* right = AddMask("right");
  auto* a = AddSprite("a", left->gameObject());
  auto* b = AddSprite("b", right->gameObject());
  a->set_sharedMaterial(shared);
  b->set_sharedMaterial(shared);
  t.Frame();
  EXPECT_EQ(Drawn("a")->stencil.reference, 128);
  EXPECT_EQ(Drawn("b")->stencil.reference, 129);
  EXPECT_EQ(shared->GetInt("_Stencil"), 0);  // the asset itself is left alone
  // A plain material is swapped for the mask's default one.
  auto* plain = AddSprite("plain", left->gameObject());
  // The sprite was added after the last frame, so update is called directly to make the mask take
  // it in.
  left->update();
  EXPECT_EQ(plain->sharedMaterial()->shader()->name(), "SpriteMask/Default");
  EXPECT_EQ(plain->sharedMaterial(), left->defaultSpriteMaterial());
}

TEST(presentation, SpriteMaskKeepsAMaskedMeshsTextureAndColour) {
  testing_support::TestEngine t;
  auto* mask = AddMask("mask");
  auto* go = Child("mesh", mask->gameObject());
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  mesh->set_triangles({0, 1, 2});
  go->AddComponent<engine::MeshFilter>()->set_mesh(mesh);
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  // Texture and colour are set before the first frame, so they are on the renderer's material when
  // the mask first handles it. The draw entry must still show both along with the mask's
  // reference.
  renderer->sharedMaterial()->set_mainTexture(texture);
  renderer->sharedMaterial()->set_color({1, 0, 0, 1});
  t.Frame();
  const auto* entry = Drawn("mesh");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->texture.get(), texture.get());
  EXPECT_EQ(entry->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(entry->stencil.reference, 128);
  EXPECT_EQ(entry->stencil.comparison, SpriteMaskCus::kCompareEqual);
}

TEST(presentation, SpriteMaskTypeSwitchesWithinOneFrameUseTheLiveRenderer) {
  testing_support::TestEngine t;
  auto* mask = AddMask("mask");
  t.Frame();
  mask->set_type(SpriteMaskCus::Type::Sprite);
  mask->set_sprite(MakeSprite());
  mask->update();
  // Two type switches follow each other with no frame between them. The sprite set afterwards has
  // to land on the renderer now in use, not on one dropped by an earlier switch.
  mask->set_type(SpriteMaskCus::Type::Texture);
  mask->set_type(SpriteMaskCus::Type::Sprite);
  mask->set_sprite(MakeSprite());
  mask->update();
  t.Frame();
  const auto* entry = Drawn("mask");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->renderer.get(), mask->gameObject()->GetComponent<engine::SpriteRenderer>());
  EXPECT_EQ(entry->stencil.reference, 128);
  EXPECT_TRUE(entry->stencil.writesStencil);
  // Repeated switching must not pile up renderers on the object.
  EXPECT_EQ(mask->gameObject()->GetComponents<engine::Renderer>().size(), 1U);

  engine::LogCapture log;
  // A mask of type Sprite does not take a size; the request ends in a warning.
  mask->set_size({3, 3});
  EXPECT_TRUE(log.Contains("Size change not supported on mask type: Sprite", engine::LogLevel::Warning));
}
