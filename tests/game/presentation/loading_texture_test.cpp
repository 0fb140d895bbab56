/*
 * Steps a texture pack through its decoding and checks what it announces, what its consumers
 * receive and what remains once it is destroyed. The pack decodes its first image at creation;
 * each later frame announces the previous image and decodes the next, completion comes with the
 * last step, and the loading screen goes one frame after that. Consumers name an image by an id
 * starting at 1 and set themselves up on the completion event, or in their own start if the pack
 * is already done. Setup lambdas passed to MakePack run before the pack's creation, so fields and
 * early subscriptions belong there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/routines/scheduler.h"
#include "engine/scene_io/scene_builder.h"
#include "engine/ui/image.h"
#include "game/foundation/game_utils.h"
#include "game/presentation/get_spr_from_loading.h"
#include "game/presentation/get_tex_from_loading.h"
#include "game/presentation/loading_texture.h"
#include "tests/game/presentation/runtime_skeleton_test_support.h"

namespace {

using runtime_test::Asset;
using runtime_test::Inactive;
using runtime_test::MakePack;

// What the pack announced in one frame, and which images were decoded and
// whether the loading screen showed at its end.
struct FrameRecord {
  std::string events;
  int decoded = 0;
  bool screen = false;
  // Equality over all fields lets a whole run of frames be compared in one expectation.
  bool operator==(const FrameRecord&) const = default;
};

// Lets a failed comparison print the records in the same form as the expected table.
std::ostream& operator<<(std::ostream& os, const FrameRecord& r) {
  return os << "{\"" << r.events << "\", " << r.decoded << ", " << r.screen << "}";
}

// Ids run from 1 to count, and GetTex gives null for an image not decoded yet, so the sum is the
// number decoded so far.
int Decoded(const game::LoadingTexture& pack, int count) {
  int n = 0;
  for (int id = 1; id <= count; ++id) n += pack.GetTex(id) ? 1 : 0;
  return n;
}

}  // namespace

TEST(presentation, TexturePackDecodesOneImagePerFrameAndAnnouncesEachAFrameLater) {
  struct Case {
    int images;
    std::vector<FrameRecord> frames;  // [0] is the creation, then one per frame
  };
  // With three images, creation decodes image 1 silently, frame 1 announces step 1 and decodes
  // image 2, frame 2 announces step 2 and decodes image 3, and frame 3 announces step 3 and
  // completion with nothing left to decode. The screen goes off in frame 4. An empty pack
  // completes during its creation.
  const std::vector<Case> cases = {
      {0, {{"complete ", 0, true}, {"", 0, false}}},
      {1, {{"", 1, true}, {"step1 complete ", 1, true}, {"", 1, false}}},
      {3,
       {{"", 1, true},
        {"step1 ", 2, true},
        {"step2 ", 3, true},
        {"step3 complete ", 3, true},
        {"", 3, false},
        {"", 3, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.images);
    testing_support::TestEngine t;
    engine::LogCapture quiet;
    auto* screen = engine::GameObject::Create("LoadingScreen");
    // Hidden at first, so a visible screen in the first record shows that the pack turned it on.
    screen->SetActive(false);
    std::string events;
    // The handlers must be subscribed in the setup: the empty pack announces completion before
    // MakePack returns, and a later subscription would miss it.
    game::LoadingTexture* pack = MakePack(c.images, [&](game::LoadingTexture& p) {
      p.m_gLoadingScreen = screen;
      p.OnLoadStepbyStep.Subscribe([&events](int id) { events += "step" + std::to_string(id) + " "; });
      p.OnLoadingComplete.Subscribe([&events] { events += "complete "; });
    });
    std::vector<FrameRecord> seen;
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
      if (f > 0) t.Frame();
      seen.push_back({events, Decoded(*pack, c.images), screen->activeSelf()});
      // Cleared after each record, so an event is counted in the frame that raised it and not
      // again.
      events.clear();
    }
    EXPECT_EQ(seen, c.frames);
    EXPECT_TRUE(pack->IsLoadingComplete());
  }
}

TEST(presentation, TexturePackBarGrowsFromTheLeftEdgeWithTheMarkerOnItsEnd) {
  testing_support::TestEngine t;
  auto* bar = Inactive("Bar")->AddComponent<engine::MeshRenderer>();
  auto barMaterial = std::make_shared<engine::Material>();
  barMaterial->set_mainTexture(std::make_shared<engine::Texture2D>(60, 6));
  bar->set_sharedMaterial(barMaterial);
  bar->transform()->set_position({1, 2, 3});
  auto* marker = engine::GameObject::Create("Marker");
  // The marker starts on the bar's left edge: the bar is centred at x = 1 and 60 wide, so the edge
  // is at 1 - 30 = -29.
  marker->transform()->set_position({-29, 5, 0});
  bar->gameObject()->SetActive(true);

  game::LoadingTexture* pack = MakePack(3, [&](game::LoadingTexture& p) {
    p.m_MeshLoadingBarHide = bar;
    p.m_gLoadingSlider = marker;
  });
  EXPECT_EQ(bar->transform()->localScale(), (engine::Vector3{60, 6, 0}));  // full before the first step

  // One value per step of the three images. At 1/3 the bar is 20 wide and centred at 1 - 2/3 * 30
  // = -19, so it spans -29 to -9, and the marker stands at -29 + 20 = -9.
  for (float p : {1.0f / 3.0f, 2.0f / 3.0f, 1.0f}) {
    SCOPED_TRACE(p);
    t.Frame();
    // The texture is scaled by the same fraction as the bar, so the picture is uncovered rather
    // than squeezed.
    EXPECT_FLOAT_EQ(bar->material()->mainTextureScale().x, p);
    EXPECT_FLOAT_EQ(bar->material()->mainTextureScale().y, 1.0f);
    const engine::Vector3 scale = bar->transform()->localScale();
    EXPECT_FLOAT_EQ(scale.x, p * 60.0f);
    EXPECT_FLOAT_EQ(scale.y, 6.0f);
    const engine::Vector3 at = bar->transform()->position();
    EXPECT_NEAR(at.x, 1.0f - (1.0f - p) * 30.0f, 1e-4);
    EXPECT_NEAR(at.x - scale.x / 2, 1.0f - 30.0f, 1e-4);  // the left edge stays put
    EXPECT_FLOAT_EQ(at.y, 2.0f);
    EXPECT_FLOAT_EQ(at.z, 3.0f);
    EXPECT_NEAR(marker->transform()->position().x, -29.0f + p * 60.0f, 1e-4);
    EXPECT_FLOAT_EQ(marker->transform()->position().y, 5.0f);
  }
  EXPECT_TRUE(pack->IsLoadingComplete());
  EXPECT_EQ(barMaterial->mainTextureScale(), (engine::Vector2{1, 1}));  // the shared material is left alone
}

TEST(presentation, TexturePackConsumersSetUpAtCompletionOrAtOnceWhenLate) {
  testing_support::TestEngine t;
  // Image 1 is flagged as a sprite and image 2 is not, so the second is available as a texture
  // alone.
  game::LoadingTexture* pack = MakePack(2, [](game::LoadingTexture& p) { p.m_listIsSprite = {true, false}; });

  // Consumers are built inactive so that their ids and renderers are set before their creation
  // runs.
  auto* early = Inactive("Early");
  auto* earlyRenderer = early->AddComponent<engine::SpriteRenderer>();
  early->AddComponent<game::GetSprFromLoading>()->m_IDSprite = 1;
  early->SetActive(true);
  auto* sign = Inactive("Sign");
  auto* signRenderer = sign->AddComponent<engine::MeshRenderer>();
  auto* getTex = sign->AddComponent<game::GetTexFromLoading>();
  getTex->m_IDTex = 2;
  getTex->m_MainRenderer = signRenderer;
  getTex->sortingOrder = 7;
  sign->SetActive(true);
  // Switched off by the consumer's creation, before there is a texture to show.
  EXPECT_FALSE(signRenderer->enabled());

  t.Frame();  // starts; step 1
  // Image 1 is already decoded here, yet the consumer waits for the completion of the whole pack.
  EXPECT_EQ(earlyRenderer->sprite(), nullptr);
  t.Frame();  // step 2 and completion
  ASSERT_TRUE(pack->IsLoadingComplete());
  EXPECT_EQ(earlyRenderer->sprite(), pack->GetSpr(1));
  EXPECT_TRUE(earlyRenderer->enabled());
  EXPECT_EQ(signRenderer->material()->mainTexture(), pack->GetTex(2));
  EXPECT_TRUE(signRenderer->enabled());
  EXPECT_EQ(signRenderer->sortingOrder(), 7);

  // Arriving after completion: set up in its own start, with no event.
  auto* late = Inactive("Late");
  // The same consumer type serves a UI image here and a sprite renderer above.
  auto* lateImage = late->AddComponent<engine::Image>();
  auto* lateSpr = late->AddComponent<game::GetSprFromLoading>();
  lateSpr->m_IDSprite = 1;
  // With this off the sprite is still assigned, but the image is left disabled.
  lateSpr->DoEnableRenderer = false;
  late->SetActive(true);
  t.Frame();
  EXPECT_EQ(lateImage->sprite(), pack->GetSpr(1));
  EXPECT_FALSE(lateImage->enabled());
  EXPECT_EQ(pack->GetSpr(2), nullptr);  // not flagged as a sprite
}

TEST(presentation, TexturePackConsumerDestroyedBeforeCompletionIsNotCalled) {
  testing_support::TestEngine t;
  MakePack(3);
  // The renderer sits on an object of its own, so it outlives the consumer and would show the
  // effect of a call made after the consumer is gone.
  auto* renderer = engine::GameObject::Create("Renderer")->AddComponent<engine::MeshRenderer>();
  auto* consumer = Inactive("Consumer");
  auto* getTex = consumer->AddComponent<game::GetTexFromLoading>();
  getTex->m_IDTex = 1;
  getTex->m_MainRenderer = renderer;
  consumer->SetActive(true);
  t.Frame();  // subscribed
  engine::Destroy(consumer);
  // Three images complete in the third frame, so five frames in all are well past the event.
  t.Frames(4);  // completion
  EXPECT_FALSE(renderer->enabled());
  EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), nullptr);
}

TEST(presentation, TexturePackDestroyedMidDecodeStopsAndTakesItsTexturesAndTheKillableCalls) {
  testing_support::TestEngine t;
  auto* screen = engine::GameObject::Create("LoadingScreen");
  int steps = 0;
  int completes = 0;
  game::LoadingTexture* pack = MakePack(4, [&](game::LoadingTexture& p) {
    p.m_gLoadingScreen = screen;
    p.OnLoadStepbyStep.Subscribe([&steps](int) { ++steps; });
    p.OnLoadingComplete.Subscribe([&completes] { ++completes; });
  });
  t.Frame();  // step 1, image 2 decoded
  // The textures are fetched now because the pack cannot be asked for them once it is gone.
  const auto first = pack->GetTex(1);
  const auto second = pack->GetTex(2);
  bool killable = false;
  bool untagged = false;
  // The call made through GameUtils carries the tag counted at the end and is cancelled with the
  // pack; the one given straight to the scheduler has no tag and must still run.
  game::GameUtils::DelayCallBackSched(0.1f, [&killable] { killable = true; });
  engine::Engine::current().scheduler().Delay(0.1f, [&untagged] { untagged = true; });

  engine::Destroy(pack->gameObject());
  t.Frame();  // the pack goes at the end of this frame
  // Destruction takes effect at the end of the frame, so a step may still be announced during it.
  // The count is therefore taken afterwards.
  const int stepsAtDestruction = steps;
  // Twenty frames are a third of a second, past the 0.1 s delay of both calls.
  t.Frames(20);

  EXPECT_EQ(steps, stepsAtDestruction);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(game::LoadingTexture::Instance(), nullptr);
  EXPECT_TRUE(first->destroyed());
  EXPECT_TRUE(second->destroyed());
  EXPECT_FALSE(killable);
  EXPECT_TRUE(untagged);
  EXPECT_EQ(engine::Engine::current().scheduler().CountTagged("CANBEKILLED"), 0u);
}

TEST(presentation, TexturePackInstanceIsClearedOnlyByItsOwnPack) {
  testing_support::TestEngine t;
  game::LoadingTexture* older = MakePack(1);
  game::LoadingTexture* newer = MakePack(1);
  // The pack created last takes over the static instance.
  EXPECT_EQ(game::LoadingTexture::Instance(), newer);
  // The older pack is no longer the instance, so its destruction must leave the pointer to the
  // newer one alone.
  engine::Destroy(older->gameObject());
  t.Frames(3);
  EXPECT_EQ(game::LoadingTexture::Instance(), newer);
  EXPECT_TRUE(newer->IsLoadingComplete());
  engine::Destroy(newer->gameObject());
  t.Frame();
  EXPECT_EQ(game::LoadingTexture::Instance(), nullptr);
}

TEST(presentation, TexturePackAnswersIdsOutsideItWithNothingAndALogLine) {
  testing_support::TestEngine t;
  game::LoadingTexture* pack = MakePack(2);
  t.Frames(3);
  engine::LogCapture log;
  // Ids start at 1, so with two images these are the values just below the range, a negative one
  // and the first above it.
  for (int id : {0, -1, 3}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(pack->GetTex(id), nullptr);
    EXPECT_EQ(pack->GetSpr(id), nullptr);
    EXPECT_EQ(pack->GetSize(id), (engine::Vector2{0, 0}));
  }
  EXPECT_TRUE(log.Contains("no image 3", engine::LogLevel::Warning));
  // This overload hands the image's size back through its second argument.
  engine::Vector2 size;
  EXPECT_EQ(pack->GetTex(2, size), pack->GetTex(2));
  EXPECT_EQ(size, (engine::Vector2{32, 16}));
}

TEST(presentation, TexturePackCopesWithShortListsRejectedBytesAndImagesSmallerThanListed) {
  testing_support::TestEngine t;
  engine::LogCapture log;
  // The lists differ in length on purpose: three images, two sizes, two sprite flags and one name.
  // Image 3 therefore has nothing but its bytes.
  game::LoadingTexture* pack = MakePack(0, [](game::LoadingTexture& p) {
    p.m_ListTextAssetTexture = {Asset("images/texture_pack/pack_sign.png"),  // 32 x 16, listed larger
                                std::make_shared<engine::TextAsset>("broken.png", "not an image"),
                                Asset("images/texture_pack/pack_background.png")};
    p.m_ListSizeTex = {{64, 64}, {8, 4}};
    p.m_listNameTextAssetTexture = {"Sign"};
    p.m_listIsSprite = {true, true};
  });
  int steps = 0;
  // Subscribing after creation is early enough here, because the first step is announced one frame
  // later.
  pack->OnLoadStepbyStep.Subscribe([&steps](int) { ++steps; });
  t.Frames(4);
  ASSERT_TRUE(pack->IsLoadingComplete());
  // The rejected image is announced like the others, so the step count still equals the number of
  // images.
  EXPECT_EQ(steps, 3);

  const auto sign = pack->GetSpr(1);
  ASSERT_NE(sign, nullptr);
  // The sprite covers the decoded 32 x 16 pixels, not the listed 64 x 64, which would reach beyond
  // the texture.
  EXPECT_EQ(sign->rect().width, 32.0f);
  EXPECT_EQ(sign->rect().height, 16.0f);
  EXPECT_TRUE(log.Contains("smaller than its listed", engine::LogLevel::Warning));
  EXPECT_EQ(pack->GetTex(1)->name(), "Sign");
  EXPECT_EQ(pack->GetTex(1)->filterMode(), engine::FilterMode::Point);

  // Rejected bytes keep the listed size; the image still has its id.
  EXPECT_EQ(pack->GetTex(2)->width(), 8);
  EXPECT_EQ(pack->GetTex(2)->height(), 4);
  EXPECT_NE(pack->GetSpr(2), nullptr);

  // Past the short lists: the image's own size, no name, no sprite.
  EXPECT_EQ(pack->GetTex(3)->width(), 64);
  EXPECT_EQ(pack->GetTex(3)->name(), "");
  EXPECT_EQ(pack->GetSpr(3), nullptr);
}

TEST(presentation, TexturePackFreeMemoryFromAStepHandlerEndsTheDecodingAndCallsBack) {
  testing_support::TestEngine t;
  game::LoadingTexture* pack = MakePack(3);
  int steps = 0;
  bool calledBack = false;
  pack->OnLoadStepbyStep.Subscribe([&](int) {
    ++steps;
    // The pack is freed while it is still announcing a step, so its decoding must cope with being
    // ended from inside its own event.
    game::LoadingTexture::Instance()->FreeMemory([&calledBack] { calledBack = true; });
  });
  // Twice the three frames a full decode needs, so a second step would have shown up.
  t.Frames(6);
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(calledBack);
  EXPECT_EQ(game::LoadingTexture::Instance(), nullptr);
}

TEST(presentation, TexturePackSceneLoadsAndShowsItsImagesWithoutErrors) {
  testing_support::TempFolder data;
  engine::LogCapture log;
  engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
  ASSERT_TRUE(engine::SceneBuilder::LoadSceneFile(runtime_test::Data("texture_pack_scene.json")));
  auto* screen = engine.world().Find("LoadingScreen");
  ASSERT_NE(screen, nullptr);
  engine.StepFrames(3);
  // The sign uses image 4, so at least four images have to be decoded and three frames are too few
  // to finish.
  EXPECT_TRUE(screen->activeSelf());
  engine.StepFrames(3);

  game::LoadingTexture* pack = game::LoadingTexture::Instance();
  ASSERT_NE(pack, nullptr);
  EXPECT_TRUE(pack->IsLoadingComplete());
  EXPECT_FALSE(screen->activeSelf());
  auto* backdrop = engine.world().Find("Backdrop")->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(backdrop->sprite(), nullptr);
  EXPECT_EQ(backdrop->sprite()->rect().width, 64.0f);
  auto* sign = engine.world().Find("Sign")->GetComponent<engine::MeshRenderer>();
  EXPECT_TRUE(sign->enabled());
  EXPECT_EQ(sign->material()->mainTexture(), pack->GetTex(4));
  EXPECT_EQ(pack->GetTex(4)->width(), 32);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  // An image smaller than its listed size is logged as a warning, so this also holds the scene's
  // size list to its images.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}
