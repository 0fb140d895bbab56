/*
 * These tests drive a promotional banner in a running engine against a loopback feed: the list is
 * fetched, a picture is chosen from it, and a tap leads through a question gate to a store page.
 * BannerFeed holds the engine and the feed. Its Start must run first because it sets the endpoint
 * and builds the scene; FramesUntil then waits for replies, and TapAndAnswer returns the URLs that
 * were logged as opened. Most cases compare two observable effects, the requests the feed counted
 * and the "Open URL" log lines. The rest check the list parser's limits, the reflected method
 * names and the picture/marker switch directly.
 */
#include "game/presentation/app_promote.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/promo_feed.h"
#include "engine/core/log.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/storage/file_io.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/app_promote_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/promo_list.h"
#include "game/presentation/ui_manager.h"
#include "tests/game/presentation/gate_test_support.h"
#include "tests/game/presentation/sound_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using gate_test::json;
using namespace std::chrono_literals;

const std::string kRoadFriends = "market://details?id=org.example.roadfriends";

using Response = app::PromoFeed::Response;

// Only status and body are required. The delay holds the answer back in real time, which lets a
// test act while the request is still in flight.
Response Reply(int status, std::string body, std::string type = "application/json", std::string location = {},
               std::chrono::milliseconds delay = {}) {
  return {status, std::move(body), std::move(type), std::move(location), delay};
}

// The refs inside the AppPromote fields are resolved by id, so "promoteCanvas" and "bannerImg"
// must match the ids given to the canvas and its child. Tests find and tap the objects by name
// instead, so both sets of strings matter.
json BannerObject(bool loadFromServer = true) {
  return {{"name", "PromoteCanvas"},
          {"id", "promoteCanvas"},
          {"transform", gate_test::Rect({0, 0}, {0, 0})},
          {"components",
           {{{"type", "Canvas"}, {"fields", {{"sortingOrder", 10}, {"sortingLayerName", "UI"}}}},
            {{"type", "GraphicRaycaster"}},
            {{"type", "AppPromote"},
             {"fields",
              {{"CanvasPromote", {{"ref", "promoteCanvas"}}},
               {"Img", gate_test::Ref("bannerImg", "Image")},
               {"AutoShowAppPromote", true},
               {"LoadConfigFromServer", loadFromServer}}}}}},
          {"children",
           {{{"name", "BannerImg"},
             {"id", "bannerImg"},
             {"transform", gate_test::Rect({600, 400}, {300, 80})},
             {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}}}}};
}

// A running engine and the loopback feed serving the generated files.
class BannerFeed {
 public:
  // EXPECT is used because the fatal ASSERT macros return from the function and cannot be used in
  // a constructor. A feed that failed to start is therefore reported, but the test body still
  // runs.
  BannerFeed() {
    EXPECT_TRUE(feed_.ok());
    EXPECT_TRUE(feed_.ServeFolder(PIMBLE_TEST_DATA_DIR "/promo_feed"));
  }

  /// Builds the gate's scene with the banner and runs its first frame.
  game::AppPromote* Start(float screenWidth = 1920, bool loadFromServer = true) {
    engine::Screen::SetResolution(screenWidth, 1080);
    // The endpoint is a static of the component, so it has to be in place before the scene's first
    // frame, when the banner starts its request.
    game::AppPromote::ST_ListEndpoint = feed_.Url("/promo/list.json");
    gate_test::Build(gate_test::GateScene(true, json::array({BannerObject(loadFromServer)})));
    auto* audio = game::AudioManager::Instance();
    audio->AddAudioClip(sound_test::Clip("Stop-engine-Wav", 0.2f));
    t_.Frame();
    return gate_test::Find("PromoteCanvas")->GetComponent<game::AppPromote>();
  }

  /// Frames until the condition holds, within a real-time bound.
  bool FramesUntil(const std::function<bool()>& done) {
    // The feed answers in real time, so the limit uses the steady clock and not a frame count. The
    // short sleep in the loop gives the reply time to arrive between frames.
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      t_.Frame();
      std::this_thread::sleep_for(2ms);
    }
    // The condition is tested once more, so success in the very last frame still counts and a
    // timeout returns false for the caller's ASSERT_TRUE.
    return done();
  }

  /// Taps the banner and answers the gate right; the URLs opened.
  std::vector<std::string> TapAndAnswer() {
    gate_test::TapOn("BannerImg");
    t_.Frames(100);  // the gate appears
    auto* gate = gate_test::TheGate();
    // The marker text can never equal an expected "Open URL" line, so a gate that did not open
    // fails the caller's comparison with a readable message and is not dereferenced.
    if (gate == nullptr || gate->phase() != game::UIDialogVerify::Phase::Waiting) return {"gate not waiting"};
    // Capturing starts only after the gate is up, so the result holds just what the answer
    // triggered. A URL opened by the banner tap itself would not show here.
    engine::LogCapture log;
    gate_test::TapOn("BtnAnswer_" + std::to_string(gate->correctIndex()));
    t_.Frame();
    std::vector<std::string> opened;
    for (const auto& record : log.records()) {
      if (record.message.starts_with("Open URL")) opened.push_back(record.message);
    }
    return opened;
  }

  testing_support::TestEngine t_;
  app::PromoFeed feed_;
};

}  // namespace

// Two screen widths close together pin the choice of folder: 1280 still takes "2x" and 1300
// already takes "4x". The layout size is half the picture's, so the 400 wide picture must give 200
// x 50 and the 800 wide one 400 x 100.
TEST(presentation, BannerPictureSuitsTheScreenAndShowsAtHalfSizeThenTheGateOpensItsStorePage) {
  BannerFeed f;
  for (const auto& [width, folder, pictureWidth] :
       std::vector<std::tuple<float, std::string, float>>{{1280, "2x", 400}, {1300, "4x", 800}}) {
    SCOPED_TRACE(folder);
    auto* banner = f.Start(width);
    ASSERT_TRUE(f.FramesUntil([&] { return banner->Img->sprite() != nullptr; }));
    EXPECT_EQ(banner->urlImg, f.feed_.Url("/promo/" + folder + "/banner.png"));
    EXPECT_EQ(banner->Img->sprite()->rect().width, pictureWidth);
    EXPECT_EQ(banner->Img->rectTransform()->sizeDelta(),
              (engine::Vector2{pictureWidth / 2, pictureWidth / 8}));
    EXPECT_EQ(banner->urlApp, kRoadFriends);
    EXPECT_EQ(f.TapAndAnswer(), (std::vector<std::string>{"Open URL '" + kRoadFriends + "'"}));
    // The next pass builds objects with the same names, and Find must not return the old ones. All
    // three roots are destroyed and a frame is run before the scene is built again.
    engine::Destroy(gate_test::Find("PromoteCanvas"));
    engine::Destroy(gate_test::Find("Canvas"));
    engine::Destroy(gate_test::Find("UIManager"));
    f.t_.Frame();
  }
}

TEST(presentation, BannerATapBeforeTheListArrivesDoesNothing) {
  BannerFeed f;
  // The 400 ms delay keeps the list outstanding while the tap below is made and its three frames
  // run.
  f.feed_.Set("/promo/list.json", Reply(200, "{\"ListApp\": []}", "application/json", {}, 400ms));
  auto* banner = f.Start();
  gate_test::TapOn("BannerImg");
  f.t_.Frames(3);
  // The early tap must be ignored completely: no click sound is started and the gate, which
  // already exists in the scene, stays inactive.
  EXPECT_EQ(game::AudioManager::Instance()->CountWorker("Stop-engine-Wav"), 0);
  EXPECT_FALSE(gate_test::TheGate()->gameObject()->activeSelf());
  ASSERT_TRUE(f.FramesUntil([&] { return banner->getConfigDone; }));
  // An empty list: the tap now opens the gate, and the default page.
  EXPECT_EQ(f.TapAndAnswer(),
            (std::vector<std::string>{"Open URL '" + std::string(game::AppPromote::kDefaultStoreUrl) + "'"}));
  // Both folders are summed, so the check holds whichever size the screen width would have
  // selected.
  EXPECT_EQ(f.feed_.Requests("/promo/2x/banner.png") + f.feed_.Requests("/promo/4x/banner.png"), 0);
}

TEST(presentation, BannerHostileFeedsLeaveTheScenePictureAndOpenOnlyTheDefaultPage) {
  BannerFeed f;
  std::string thousands = R"({"ListApp": [)";
  // The comma goes before each entry but the first, which keeps the text valid JSON of about 210
  // KB. Its refusal is thus due to its size or entry count and not to a syntax error.
  for (int i = 0; i < 10000; ++i) thousands += std::string(i > 0 ? "," : "") + R"({"ImgName": "a.png"})";
  thousands += "]}";
  // A picture whose header claims a size past the cap.
  std::string wide("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x10\0\0\0\0\x40\x08\x06\0\0\0", 29);
  // The explicit length 29 above is needed because the header contains zero bytes, at which a
  // plain C string would end. The padding adds data after the header.
  wide += std::string(64, '\0');
  // A picture whose header reads but whose pixels stop halfway.
  std::string cut = engine::ReadWholeFile(PIMBLE_TEST_DATA_DIR "/promo_feed/4x/banner.png").value_or("");
  // A file that could not be read becomes an empty string through value_or, and the case would
  // then test an empty body. The bound also leaves at least 32 bytes after halving.
  ASSERT_GT(cut.size(), 64u);
  cut.resize(cut.size() / 2);
  const std::string base = f.feed_.Url("/promo/");
  // The additional pair of braces around the three fields makes ListApp an array with one object.
  // Without it the list would be the object itself.
  const auto listWith = [](const std::string& imgUrl, const std::string& name, const std::string& store) {
    return json{{"ListApp", {{{"ImgUrl", imgUrl}, {"ImgName", name}, {"GoogleStoreUrl", store}}}}}.dump();
  };
  const Response goodList = Reply(200, listWith(base, "banner.png", kRoadFriends));
  const Response noPicture = Reply(404, "", "text/plain");
  struct Case {
    const char* what;
    Response list;
    Response picture;
    int requests;  // the list, and the picture when one is asked for
    // This also decides whether the picture reply is installed at all; when true, the folder's
    // real picture is served and the picture field is ignored.
    bool pictureShows;
  };
  // One request means the list was refused before a picture was asked for, two that the picture
  // was fetched and then judged. The redirect points back to the list and "../list.json" leads to
  // it too, so following either would raise the count on this same feed. The oversized body is
  // 2,097,153 bytes, one more than 2 MiB. In the last case only the store link is bad, so the
  // picture shows while the link is replaced.
  for (const Case& c : std::vector<Case>{
           {"bad JSON", Reply(200, "{\"ListApp\": ["), noPicture, 1, false},
           {"picture outside its folder", Reply(200, listWith(base, "../list.json", kRoadFriends)), noPicture,
            1, false},
           {"picture on another host",
            Reply(200, listWith("https://elsewhere.example/", "a.png", kRoadFriends)), noPicture, 1, false},
           {"ten thousand entries", Reply(200, thousands), noPicture, 1, false},
           {"list answered 500", Reply(500, listWith(base, "banner.png", kRoadFriends)), noPicture, 1, false},
           {"list redirected", Reply(302, "", "text/plain", base + "list.json"), noPicture, 1, false},
           {"picture answered 500", goodList, Reply(500, "oops", "text/plain"), 2, false},
           {"picture past its byte cap", goodList, Reply(200, std::string((2u << 20) + 1, 'x'), "image/png"),
            2, false},
           {"picture past its size cap", goodList, Reply(200, wide, "image/png"), 2, false},
           {"picture cut short", goodList, Reply(200, cut, "image/png"), 2, false},
           {"foreign store link", Reply(200, listWith(base, "banner.png", "https://elsewhere.example/app")),
            noPicture, 2, true},
       }) {
    SCOPED_TRACE(c.what);
    // The feed's counter runs on across the cases, so each case compares the difference from its
    // own start.
    const int before = f.feed_.AllRequests();
    // Serving the folder again comes before the Set calls, so that replies installed by the
    // previous case are replaced and this case's own replies win.
    f.feed_.ServeFolder(PIMBLE_TEST_DATA_DIR "/promo_feed");
    f.feed_.Set("/promo/list.json", c.list);
    // The 4x path is the one to override because Start uses a 1920 wide screen by default.
    if (!c.pictureShows) f.feed_.Set("/promo/4x/banner.png", c.picture);
    engine::LogCapture log;
    auto* banner = f.Start();
    // Both conditions are needed: the configuration must be settled and no fetch may be running,
    // or the request count could be read too early.
    ASSERT_TRUE(f.FramesUntil([&] { return banner->getConfigDone && !banner->isFetching(); }));
    EXPECT_EQ(f.feed_.AllRequests() - before, c.requests);
    EXPECT_EQ(banner->Img->sprite() != nullptr, c.pictureShows);  // else the scene's picture stays
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0U);
    // Several cases carry a valid store link but a failing picture, and they must still end at the
    // default page: an entry's link is used only if its picture was accepted.
    EXPECT_EQ(
        f.TapAndAnswer(),
        (std::vector<std::string>{"Open URL '" + std::string(game::AppPromote::kDefaultStoreUrl) + "'"}));
    engine::Destroy(gate_test::Find("PromoteCanvas"));
    engine::Destroy(gate_test::Find("Canvas"));
    engine::Destroy(gate_test::Find("UIManager"));
    f.t_.Frame();
  }
}

TEST(presentation, BannerAListArrivingAfterTheSceneWentAsksForNothingMore) {
  BannerFeed f;
  const json list = {
      {"ListApp",
       {{{"ImgUrl", f.feed_.Url("/promo/")}, {"ImgName", "banner.png"}, {"GoogleStoreUrl", kRoadFriends}}}}};
  // The list names a picture on this same feed, so a stray picture request after the banner is
  // gone would be counted below.
  f.feed_.Set("/promo/list.json", Reply(200, list.dump(), "application/json", {}, 300ms));
  engine::LogCapture log;
  f.Start();
  engine::Destroy(gate_test::Find("PromoteCanvas"));
  f.t_.Frame();
  // The sleep outlasts the 300 ms delay, so the reply has arrived before the 30 frames give the
  // engine its chance to handle it.
  std::this_thread::sleep_for(500ms);
  f.t_.Frames(30);
  // Exactly one list request proves that the fetch had really begun before the canvas was
  // destroyed; the total of one then rules out a picture request.
  EXPECT_EQ(f.feed_.Requests("/promo/list.json"), 1);
  EXPECT_EQ(f.feed_.AllRequests(), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0U);
}

TEST(presentation, BannerNoEndpointAsksForNothingAndStillLeadsToTheDefaultPage) {
  BannerFeed f;
  engine::LogCapture log;
  // The scene is built directly because Start would set an endpoint. With nothing to wait for, the
  // configuration counts as done after a single frame, without a warning.
  gate_test::Build(gate_test::GateScene(true, json::array({BannerObject()})));
  f.t_.Frame();
  auto* banner = gate_test::Find("PromoteCanvas")->GetComponent<game::AppPromote>();
  EXPECT_TRUE(banner->getConfigDone);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0U);
  EXPECT_EQ(f.TapAndAnswer(),
            (std::vector<std::string>{"Open URL '" + std::string(game::AppPromote::kDefaultStoreUrl) + "'"}));
  EXPECT_EQ(f.feed_.AllRequests(), 0);
}

TEST(presentation, BannerStoreLinksCannotBeCalledFromSceneData) {
  for (const char* type : {"AppPromote", "AppPromoteManager", "UIDialogVerify", "UIManager"}) {
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type);
    ASSERT_NE(info, nullptr) << type;
    // The registry lists the methods that scene data can reach by name, so a method that opens a
    // link must not be registered there under such a name.
    for (const auto& method : info->methods)
      EXPECT_FALSE(method.name.starts_with("Open")) << type << method.name;
  }
  // Nor does any scene of the content bind such a call.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PIMBLE_CONTENT_DIR "/scenes")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // The parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The quotes are part of the search text, so only a complete JSON string matches and not a
    // longer name that contains one of these.
    for (const char* method : {"\"OpenURL\"", "\"OpenAppleURL\"", "\"OpenAmazonURL\""}) {
      EXPECT_EQ(text.find(method), std::string::npos) << entry.path() << method;
    }
  }
}

TEST(presentation, BannerPromoListReadsWithinItsCaps) {
  EXPECT_TRUE(game::promo::IsPictureName("banner-2.v1_x.png"));
  // Two dots in a row are refused even without a slash, as in "a..png", and so is the percent
  // sign, which keeps encoded dots out.
  for (const char* name : {"", "../a.png", "a..png", "a/b.png", "a b.png", "a\\b.png", "%2e%2e"}) {
    EXPECT_FALSE(game::promo::IsPictureName(name)) << name;
  }
  EXPECT_TRUE(game::promo::IsStoreLink("market://details?id=org.example.app"));
  // The link needs the exact details form and a non-empty id; a market search or a bare "id=" is
  // not enough.
  for (const char* url :
       {"market://search?q=x", "https://elsewhere.example/app", "market://details?id=", ""}) {
    EXPECT_FALSE(game::promo::IsStoreLink(url)) << url;
  }
  const std::string longName(game::promo::kMaxStringBytes + 1, 'a');
  // Of the four elements two survive. The overlong name drops its whole entry and the bare string
  // is skipped, while a store URL of the wrong type only leaves that field empty, so entries[1] is
  // "b.png".
  const auto entries = game::promo::ParseList(json{
      {"ListApp", json::array({{{"ImgName", "a.png"}, {"Text", "A"}},
                               {{"ImgName", longName}},
                               {{"ImgName", "b.png"}, {"GoogleStoreUrl", 7}},
                               "not an object"})}}.dump());
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[0].appName, "A");
  EXPECT_EQ(entries[1].urlStore, "");
  EXPECT_TRUE(game::promo::ParseList(std::string(game::promo::kMaxListBytes + 1, ' ')).empty());
  EXPECT_TRUE(game::promo::ParseList("[]").empty());
}

TEST(presentation, BannerManagerSwitchesBetweenPictureAndMoreMarker) {
  testing_support::TestEngine t;
  auto* manager = engine::GameObject::Create("Promote")->AddComponent<game::AppPromoteManager>();
  auto* picture = engine::GameObject::Create("Picture")->AddComponent<engine::Image>();
  picture->set_color({0.2f, 0.4f, 0.6f, 0.5f});
  auto* more = engine::GameObject::Create("More");
  manager->image = picture;
  manager->more = more;
  manager->ShowIconMore();
  EXPECT_TRUE(more->activeSelf());
  // The picture is hidden by its alpha alone; the colour channels keep their values. ShowImage
  // then sets alpha to 1, not back to the 0.5 it had before.
  EXPECT_EQ(picture->color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.0f}));
  manager->ShowImage();
  EXPECT_FALSE(more->activeSelf());
  EXPECT_EQ(picture->color(), (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<game::AppPromoteManager>();
  bare->ShowImage();  // nothing set: nothing happens
  bare->ShowIconMore();
}

TEST(presentation, BannerWithoutAManagerOnlyPlaysItsSound) {
  BannerFeed f;
  game::AppPromote::ST_ListEndpoint = "";
  engine::LogCapture log;
  gate_test::Build(json::array({BannerObject()}));
  game::AudioManager::Instance()->AddAudioClip(sound_test::Clip("Stop-engine-Wav", 0.2f));
  f.t_.Frame();
  // This guards the premise: without the gate's scene there is no UIManager, so the tap can play
  // its sound but has no gate to open.
  ASSERT_EQ(game::UIManager::Instance(), nullptr);
  gate_test::TapOn("BannerImg");
  f.t_.Frames(2);
  EXPECT_EQ(game::AudioManager::Instance()->CountWorker("Stop-engine-Wav"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0U);
  EXPECT_FALSE(log.Contains("Open URL"));
}
