/*
 * Builds small scenes, runs a frame and compares the draw list the render system leaves behind
 * with the expected one, mostly as a string of object names. The list belongs to the last frame,
 * so a change to a renderer, a texture or the hierarchy is checked only after another Frame(). The
 * tests cover sorting, what is left out, what a destroyed texture does, the stencil values taken
 * from materials, and how the list follows changes of the hierarchy. The material test needs no
 * frame and reads the renderers directly.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sorting_layer.h"
#include "tests/engine/render/render_fixture.h"

using engine::GameObject;

// The sprites are made out of order so that each sort key has to do some work. The layer comes
// first: ui0 draws last although its order 0 is below 5. Then the order puts defMinus1 in front,
// the queue parts the sprites of order 5, and def5 and def5later, equal in all three, keep the
// order they were made in.
TEST_F(render, DrawListOrdersByLayerThenOrderThenQueueThenScene) {
  AddSprite("ui0", "UI", 0);
  AddSprite("def5", "Default", 5);
  AddSprite("defMinus1", "Default", -1);
  // Made after def5, so only its lower render queue can bring it ahead of def5 in the list.
  AddSprite("def5queue2000", "Default", 5)->material()->set_renderQueue(2000);
  AddSprite("def5later", "Default", 5);
  AddSprite("disabled", "Default", 0)->set_enabled(false);
  AddSprite("inactive", "Default", 0)->gameObject()->SetActive(false);
  // A renderer with no sprite set adds no entry, just like the disabled and the inactive one
  // above.
  GameObject::Create("noSprite")->AddComponent<engine::SpriteRenderer>();
  Frame();
  EXPECT_EQ(DrawnNames(), "defMinus1 def5queue2000 def5 def5later ui0");
  const auto& first = engine::RenderSystem::Current()->drawList().front();
  EXPECT_EQ(engine::SortingLayer::IDToName(first.sortingLayerIndex), "Default");
  EXPECT_EQ(first.sortingOrder, -1);
  EXPECT_TRUE(first.texture);
}

TEST_F(render, ChildrenDrawAfterTheirParentInSceneOrder) {
  auto* parent = AddSprite("parent", "Default", 0);
  AddSprite("sibling", "Default", 0);
  // Made last and as a root, it would draw after sibling; under parent it is visited before the
  // next root, though all three have the same layer and order.
  AddSprite("child", "Default", 0)->transform()->SetParent(parent->transform());
  Frame();
  EXPECT_EQ(DrawnNames(), "parent child sibling");
}

TEST_F(render, UnknownSortingLayerDrawsInTheFirstLayer) {
  // Capturing starts before the sprites are made, so the warning is caught whether it comes when
  // the name is set or when the frame is drawn.
  engine::LogCapture log;
  AddSprite("ui", "UI", -5);
  // Order 0 is above the -5 of ui, so lost can draw first only by being placed in the earlier
  // layer; within one layer ui would come first.
  AddSprite("lost", "NoSuchLayer", 0);
  Frame();
  EXPECT_TRUE(log.Contains("NoSuchLayer", engine::LogLevel::Warning));
  EXPECT_EQ(DrawnNames(), "lost ui");
}

TEST_F(render, DestroyedTextureDrawsNothing) {
  // One texture is shared by a sprite renderer and by a mesh renderer's material, so a single
  // Destroy has to silence both kinds of renderer.
  auto sprite = MakeSprite();
  auto* kept = AddSprite("kept", "Default", 0);
  auto* a = GameObject::Create("spriteUser")->AddComponent<engine::SpriteRenderer>();
  a->set_sprite(sprite);
  auto* mesh = GameObject::Create("meshUser");
  // The mesh has no vertices, yet its renderer still gets an entry as long as the texture lives.
  mesh->AddComponent<engine::MeshFilter>()->set_mesh(std::make_shared<engine::Mesh>());
  mesh->AddComponent<engine::MeshRenderer>()->sharedMaterial()->set_mainTexture(sprite->texture());
  Frame();
  EXPECT_EQ(DrawnNames(), "kept spriteUser meshUser");
  // The watcher is made from the raw pointer and reads as null once the texture is destroyed, even
  // though the sprite's shared pointer still keeps the C++ object alive. That is why the sprite's
  // texture can still be asked for its pixels below.
  const engine::Ref<engine::Texture2D> watcher = sprite->texture().get();

  engine::Destroy(sprite->texture());
  Frame();
  EXPECT_EQ(DrawnNames(), "kept");
  EXPECT_FALSE(watcher);
  EXPECT_TRUE(sprite->texture()->pixelData().empty());
  // AddSprite gives each sprite a texture of its own, so this one keeps its pixels.
  EXPECT_TRUE(kept->sprite()->texture()->pixelData().size() > 0);
}

TEST_F(render, InstanceMaterialLeavesTheSharedOneAlone) {
  auto shared = std::make_shared<engine::Material>();
  auto* a = AddSprite("a", "Default", 0);
  auto* b = AddSprite("b", "Default", 0);
  a->set_sharedMaterial(shared);
  b->set_sharedMaterial(shared);
  // The first call to material() swaps the shared material of a for a private copy, and later
  // calls return that same copy. Writing through sharedMaterial() instead would have changed b as
  // well.
  a->material()->set_mainTextureOffset({0.5f, 0.0f});
  a->material()->set_mainTextureScale({2.0f, 1.0f});
  EXPECT_NE(a->sharedMaterial(), shared);
  EXPECT_EQ(a->material(), a->sharedMaterial());  // made once
  EXPECT_EQ(b->sharedMaterial()->mainTextureOffset(), engine::Vector2(0.0f, 0.0f));
  EXPECT_EQ(shared->mainTextureScale(), engine::Vector2(1.0f, 1.0f));
  EXPECT_EQ(a->material()->mainTextureScale(), engine::Vector2(2.0f, 1.0f));
}

TEST_F(render, DrawListCarriesTheMaterialsStencilState) {
  AddSprite("plain", "Default", 0);
  auto* mask = AddSprite("mask", "Default", 1);
  auto* masked = AddSprite("masked", "Default", 2);
  auto* unset = AddSprite("unset", "Default", 3);
  // The mask shader is the one that writes the stencil; the three values set here must come out
  // unchanged in the draw entry.
  auto maskMaterial = std::make_shared<engine::Material>(engine::Shader::Find("SpriteMask/Mask"));
  maskMaterial->SetInt("_Stencil", 128);
  maskMaterial->SetInt("_StencilComp", 8);
  maskMaterial->SetInt("_StencilReadMask", 127);
  mask->set_sharedMaterial(maskMaterial);
  auto spriteMaterial = std::make_shared<engine::Material>(engine::Shader::Find("SpriteMask/Default"));
  spriteMaterial->SetInt("_Stencil", 128);
  // Comparison 3 lets a pixel through where the stored value equals the reference. No read mask is
  // set here, so 255 is expected.
  spriteMaterial->SetInt("_StencilComp", 3);
  masked->set_sharedMaterial(spriteMaterial);
  // The shader knows the stencil properties but the material sets none of them: the test stays on,
  // with reference 0 and the defaults.
  unset->set_sharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("SpriteMask/Default")));
  Frame();
  // An assertion, because the rows below are matched to the entries by position; it also keeps the
  // index within the four rows.
  ASSERT_EQ(DrawnNames(), "plain mask masked unset");
  const auto& list = engine::RenderSystem::Current()->drawList();
  struct Expected {
    bool test;
    int reference, comparison, readMask;
    bool writes;
  };
  const Expected expected[] = {{false, 0, 8, 255, false},
                               {true, 128, 8, 127, true},
                               {true, 128, 3, 255, false},
                               {true, 0, 8, 255, false}};
  for (std::size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(list[i].object->name());
    EXPECT_EQ(list[i].stencil.test, expected[i].test);
    EXPECT_EQ(list[i].stencil.reference, expected[i].reference);
    EXPECT_EQ(list[i].stencil.comparison, expected[i].comparison);
    EXPECT_EQ(list[i].stencil.readMask, expected[i].readMask);
    EXPECT_EQ(list[i].stencil.writesStencil, expected[i].writes);
  }
}

// The render step keeps what it found between frames; every change of the
// hierarchy between two frames must still show in the next list.
TEST_F(render, DrawListFollowsEveryHierarchyChangeBetweenFrames) {
  auto* a = AddSprite("a", "Default", 0);
  auto* b = AddSprite("b", "Default", 0);
  auto* c = AddSprite("c", "Default", 0);
  Frame();
  EXPECT_EQ(DrawnNames(), "a b c");
  c->transform()->SetParent(a->transform());
  Frame();
  EXPECT_EQ(DrawnNames(), "a c b") << "re-parented";
  // d starts as a root behind b and becomes the last child of a, hence after c and before b.
  AddSprite("d", "Default", 0)->transform()->SetParent(a->transform());
  Frame();
  EXPECT_EQ(DrawnNames(), "a c d b") << "made and re-parented";
  // Moves c only among the children of a, so it passes d but not the root b.
  c->transform()->SetAsLastSibling();
  Frame();
  EXPECT_EQ(DrawnNames(), "a d c b") << "sibling order";
  // A second renderer on the same object gives a second entry, so the name b appears twice.
  b->gameObject()->AddComponent<engine::SpriteRenderer>()->set_sprite(MakeSprite());
  Frame();
  EXPECT_EQ(DrawnNames(), "a d c b b") << "a component added";
  engine::Destroy(c->gameObject());
  // Here b is the renderer and not its object: the object stays and still draws through the
  // renderer added above, which leaves one b in the list.
  engine::Destroy(b);
  Frame();
  Frame();
  EXPECT_EQ(DrawnNames(), "a d b") << "destroyed";
  // Deactivating the object takes its child d out of the list too, while disabling only the
  // renderer of a, further down, leaves d drawn.
  a->gameObject()->SetActive(false);
  Frame();
  EXPECT_EQ(DrawnNames(), "b") << "deactivated";
  a->gameObject()->SetActive(true);
  a->set_enabled(false);
  Frame();
  EXPECT_EQ(DrawnNames(), "d b") << "disabled";
}
