/*
 * Checks how skeleton JSON becomes SkeletonData: straight from text, through the resource loader,
 * through a scene file, and from the worked example in the format document. Read hands text to
 * ReadSkeletonJson, which reports failure as null data plus an error string, so the tests look at
 * both. The file-based tests write their input under content() first and load it afterwards.
 * Expected numbers come from kSkeletonJson, so a change to that text moves the values here too.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/storage/file_io.h"
#include "engine/storage/resources.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

namespace {
// Parses under the fixed name "bad.json", which the error checks expect at the front of the
// message. With no atlases given, attachments can only name images of their own.
engine::SkeletonReadResult Read(const std::string& text, float scale = 1.0f,
                                std::vector<std::shared_ptr<const engine::Atlas>> atlases = {}) {
  return engine::ReadSkeletonJson(text, "bad.json", scale, atlases);
}
}  // namespace

// Each row breaks one rule and gives a fragment of the message expected for it. Matching a
// fragment leaves the rest of the wording free to change, while still proving that the intended
// rule refused the text and not an earlier one.
TEST_F(skeleton, MalformedSkeletonTextIsRejectedWithTheFileNameAndReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"", "not a JSON object"},
      {"[1, 2]", "not a JSON object"},
      {R"({"bones": "x"})", "'bones' must be an array"},
      {R"({"bones": []})", "needs a root bone"},
      {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})", "parent 'c'"},
      {R"({"bones": [{"name": "a"}, {"name": "a", "parent": "a"}]})", "name used twice"},
      {R"({"bones": [{"name": "a"}, {"name": "b"}]})", "only the first bone"},
      {R"({"bones": [{"name": "a", "x": "1"}]})", "'x' must be a number"},
      {R"({"bones": [{"name": "a", "x": 1e300}]})", "out of range"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}]})", "unknown bone 'z'"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": [1]}]})",
       "'color' must be"},
      {R"({"bones": [{"name": "a"}], "skins": [{"name": "k", "attachments": {"s": {}}}]})",
       "unknown slot 's'"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
           "skins": [{"name": "k", "attachments": {"s": {"x": {"width": -1}}}}]})",
       "must not be negative"},
      {R"({"bones": [{"name": "a"}], "animations": {"A": {"bones": {"a": {"rotate":
           [{"time": 1}, {"time": 0.5}]}}}}})",
       "ascending"},
      {R"({"bones": [{"name": "a"}], "animations": {"A": {"bones": {"a": {"rotate": [{"curve": "bezier"}]}}}}})",
       "curve"},
      {R"({"bones": [{"name": "a"}], "animations": {"A": {"duration": -1}}})", "must not be negative"},
      {R"({"bones": [{"name": "a"}], "animations": {"A": {"events": [{"name": "nope"}]}}})", "unknown event"},
      {R"({"bones": [{"name": "a"}], "animations": {"A": {"bones": {"q": {}}}}})", "unknown bone 'q'"},
      {R"({"bones": [{"name": "a"}], "animations": 3})", "'animations' must be an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto result = Read(c.text);
    EXPECT_EQ(result.data, nullptr);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the message begins with the file name.
    EXPECT_EQ(result.error.rfind("bad.json: ", 0), 0u) << result.error;
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
  }
}

// At scale 2 the body's y of 10 becomes 20, its width of 20 becomes 40 and the second Run key's 10
// becomes 20. The arm's 90 degrees stay, because turning is not a length.
TEST_F(skeleton, LoadScaleMultipliesLengthsButNotAnglesOrScales) {
  auto result = Read(skeleton_test::kSkeletonJson, 2.0f);
  ASSERT_TRUE(result.data) << result.error;
  const engine::SkeletonData& d = *result.data;
  EXPECT_FLOAT_EQ(d.FindBone("body")->y, 20.0f);
  EXPECT_FLOAT_EQ(d.FindBone("arm")->rotation, 90.0f);
  // The 0 is the slot's index: a skin is searched by slot and attachment name together.
  EXPECT_FLOAT_EQ(d.DefaultSkin()->Find(0, "body")->width, 40.0f);
  EXPECT_FLOAT_EQ(d.FindAnimation("Run")->timelines[0].keys[1].values[0], 20.0f);
  // Animations keep file order: the game takes some by index.
  ASSERT_EQ(d.animations.size(), 4u);
  EXPECT_EQ(d.animations[0].name, "Run");
  EXPECT_EQ(d.animations[3].name, "Idle");
}

// Both atlases hold a region called "images/body.png", so the result shows which one wins: the
// first in the list. The splash is in neither, so it keeps a null atlas and its own image path.
TEST_F(skeleton, AttachmentsResolveAgainstTheAtlasesInOrderOrNameAnImage) {
  std::string error;
  auto first = engine::Atlas::Parse(
      R"({"pages": [{"name": "p1", "texture": "images/page1.png", "regions": [{"name": "images/body.png",
          "x": 0, "y": 0, "width": 20, "height": 10}]}]})",
      "first.atlas", error);
  ASSERT_TRUE(first) << error;
  auto second = engine::Atlas::Parse(
      R"({"pages": [{"name": "p2", "texture": "images/page2.png", "regions": [{"name": "images/body.png"}]}]})",
      "second.atlas", error);
  ASSERT_TRUE(second) << error;
  auto result = Read(skeleton_test::kSkeletonJson, 1.0f, {first, second});
  ASSERT_TRUE(result.data) << result.error;
  const engine::RegionAttachment* body = result.data->DefaultSkin()->Find(0, "body");
  // Compares addresses: the attachment must point at the very atlas passed in, not at an equal
  // one.
  EXPECT_EQ(body->atlas, first.get());
  EXPECT_EQ(body->texturePath, "images/page1.png");
  const engine::RegionAttachment* splash = result.data->DefaultSkin()->Find(1, "splash");
  EXPECT_EQ(splash->atlas, nullptr);
  EXPECT_EQ(splash->texturePath, "images/splash.png");

  // A region without a name fails the whole atlas, and the error carries the file name given to
  // Parse.
  EXPECT_EQ(engine::Atlas::Parse(R"({"pages": [{"regions": [{}]}]})", "broken.atlas", error), nullptr);
  EXPECT_NE(error.find("broken.atlas"), std::string::npos);
}

TEST_F(skeleton, SkeletonFilesLoadAsAssetsAndBadOnesYieldNothing) {
  std::filesystem::create_directories(content() / "skeletons");
  // The temporary stream closes at the end of the statement, so the text is on disk before Load
  // reads it.
  std::ofstream(content() / "skeletons" / "tester.json") << skeleton_test::kSkeletonJson;
  std::ofstream(content() / "skeletons" / "broken.json") << R"({"bones": [)";
  auto asset = engine().resources().Load<engine::SkeletonDataAsset>("skeletons/tester.json");
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->GetSkeletonData()->name, "tester");

  // The capture starts after the good load, so the error found below belongs to the broken file.
  engine::LogCapture capture;
  EXPECT_FALSE(engine().resources().Load<engine::SkeletonDataAsset>("skeletons/broken.json"));
  EXPECT_TRUE(capture.Contains("broken.json", engine::LogLevel::Error));
}

TEST_F(skeleton, SceneDataNamesSkeletonFilesAndTheStartingAnimation) {
  std::filesystem::create_directories(content() / "skeletons");
  std::ofstream(content() / "skeletons" / "tester.json") << skeleton_test::kSkeletonJson;
  WriteScene("A", R"({"objects": [{"name": "car", "components": [{"type": "SkeletonAnimation", "fields": {
      "skeletonDataAsset": {"asset": "skeletons/tester.json"}, "animationName": "Run", "loop": true,
      "renderer": {"sortingLayerName": "UI", "sortingOrder": 2}}}]}]})");
  engine().scenes().LoadScene("A");
  // One frame is run between the load request and the lookup, so the scene's objects are in the
  // world when Find is called.
  Frame(skeleton_test::kStep);
  auto* go = engine().world().Find("car");
  ASSERT_NE(go, nullptr);
  auto* sa = go->GetComponent<engine::SkeletonAnimation>();
  ASSERT_NE(sa, nullptr);
  EXPECT_EQ(sa->AnimationName(), "Run");
  EXPECT_TRUE(sa->state()->GetCurrent(0)->loop);
  EXPECT_EQ(sa->renderer().sortingOrder, 2);
  EXPECT_EQ(sa->renderer().sortingLayerName.drawIndex(), 1);  // "UI", found as the scene was read
}

// Keeps the document honest: its example must parse, build a valid skeleton and play. Changing the
// example's heading, fence, bone, event or animation names means changing this test as well.
TEST_F(skeleton, TheFormatDocumentsExampleLoadsAndPlays) {
  auto doc =
      engine::ReadWholeFile(std::filesystem::path(PIMBLE_CONTENT_DIR) / ".." / "docs" / "skeleton-format.md");
  ASSERT_TRUE(doc);
  const std::size_t section = doc->find("## A complete example");
  const std::size_t begin = doc->find("```json\n", section);
  // The opening fence "```json" and its line break are 8 characters, so begin + 8 is the first
  // character of the JSON, and the search for the closing fence cannot hit the opening one.
  const std::size_t end = doc->find("```", begin + 8);
  ASSERT_NE(end, std::string::npos);
  auto asset = engine::SkeletonDataAsset::FromText(doc->substr(begin + 8, end - begin - 8), "example.json");
  auto* sa = skeleton_test::MakeSkeleton("car", asset);
  ASSERT_TRUE(sa->valid());
  int horns = 0;
  sa->state()->UserEvent.Subscribe(
      [&](engine::TrackEntry&, const engine::SkeletonEvent& e) { horns += e.data->name == "Horn" ? 1 : 0; });
  sa->state()->SetAnimation(0, "Run", true);
  // Four steps of 0.125 s reach 0.5 s of Run. By then Horn must have fired exactly once and the
  // wheel must have turned by -180 degrees.
  Frames(4, skeleton_test::kStep);
  EXPECT_EQ(horns, 1);
  EXPECT_NEAR(sa->skeleton()->FindBone("wheel")->rotation, -180.0f, 1e-3f);
}
