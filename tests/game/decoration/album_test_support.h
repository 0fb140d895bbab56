/*
 * Builds a complete album scene as JSON, loads it into a test engine and steps frames until the
 * album reports itself built. Scene puts the objects together from the Ref, Sprite, Slot and
 * Layout pieces, and string ids such as page0 or btn0 tie the references to their objects.
 * WriteSnapShots has to run before OpenAlbum, so that the records are on disk when the album
 * loads. After that, tests reach objects by name through Find, let time pass with Steps and send
 * keys through Input.
 */
#pragma once

// A small album scene for the album tests: a camera showing the screen one
// world unit per pixel, the album controller with one page frame per listed
// vehicle ("Page_<CAR>", slots "Slot_<CAR>_1" and "Slot_<CAR>_2" of frame
// scale 500 with slot art Border / Pin / DotQuestion), an anchor per page,
// the swipe, the side menu of page buttons "BtnPage_<CAR>" and the
// templates; and records written through the snapshot file.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/storage/data_folders.h"
#include "game/decoration/car_decor.h"
#include "game/decoration/create_snap_shot.h"
#include "game/decoration/list_decor_snap_shot.h"
#include "game/decoration/snap_shot_file.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/silent_wav.h"

namespace album_test {

using testing_support::WriteWav;

using nlohmann::json;

// Seconds per simulated frame, so one second takes about 50 frames.
inline constexpr float kStep = 0.02f;
// Slot coordinates are local to a frame, so this factor turns them into world units: a slot at x
// 0.57 lies 0.57 * 500 = 285 units from the frame's centre.
inline constexpr float kFrameScale = 500.0f;
// World height of the frames and anchors. Slots at local y -0.44 are centred at 600 - 220 = 380.
inline constexpr float kFrameY = 600.0f;
/// Side buttons and picture taps count left of this x; swipes also below kSwipeTopY.
inline constexpr float kTapLimitX = 1760.0f;
inline constexpr float kSwipeTopY = 960.0f;

struct SceneOptions {
  // The order gives each page its index, shared by frames, anchors and buttons. At least one name
  // is needed, because the swipe refers to page0.
  std::vector<std::string> pages{"JEEP", "TANK", "CRANE"};
  bool slots = true;        ///< frames hold their two slots
  bool layout = true;       ///< character and caption entries for JEEP / NUVIK and TANK / MIREL
  bool sideMenu = true;     ///< the page buttons
  bool scrollSound = true;  ///< a page-change sound source
};

// An empty component leaves a reference to the object itself; otherwise the reference names one
// component on it, as in {"ref": "page0", "component": "Transform"}.
inline json Ref(const std::string& id, const std::string& component = "") {
  json r = {{"ref", id}};
  if (!component.empty()) r["component"] = component;
  return r;
}

// The renderer gets a sorting order but no image, which is enough for tests that compare orders
// and active flags.
inline json Sprite(const std::string& name, int order, bool active) {
  return {{"name", name},
          {"active", active},
          {"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", order}}}}}}};
}

inline json Slot(const std::string& car, int number) {
  // Number 1 goes left and any other number right. The centres are 1.14 apart and the colliders
  // 1.1 wide, so at frame scale 500 a gap of 20 units keeps neighbouring slots from overlapping.
  const float x = number == 1 ? -0.57f : 0.57f;
  // SlotArt is the slot's only child at first, and tests rely on it staying at index 0 once a
  // picture and its backdrop are added. The art starts in the empty state, with DotQuestion on and
  // Border and Pin off.
  return {{"name", "Slot_" + car + "_" + std::to_string(number)},
          {"transform", {{"position", {x, -0.44f, 0}}}},
          {"components",
           {{{"type", "BoxCollider2D"}, {"fields", {{"size", {1.1, 0.96}}, {"isTrigger", true}}}},
            {{"type", "PlayGameAlbum"},
             {"fields", {{"p_TypeCar", car}, {"p_PosTL", Ref("tapLimit", "Transform")}}}}}},
          {"children",
           {{{"name", "SlotArt"},
             {"children",
              {Sprite("Border", -10, false), Sprite("Pin", -9, false), Sprite("DotQuestion", -9, true)}}}}}};
}

inline json Layout() {
  // One scale serves both x and y. Passing 0 makes an entry without a scale of its own, which the
  // caption test uses for MIREL.
  auto entry = [](const std::string& character, float scaleX) {
    return json{{"p_NamePimble", character},
                {"p_Description", "Caption " + character},
                {"p_PosPimble", {-270, -120, 0}},
                {"p_PosText", {0, -470, 0}},
                {"p_ScalePimble", {scaleX, scaleX, 1}}};
  };
  return json::array({{{"p_NameCar", "JEEP"}, {"p_ListPimble", {entry("NUVIK", 3.0f)}}},
                      {{"p_NameCar", "TANK"}, {"p_ListPimble", {entry("MIREL", 0.0f)}}}});
}

// References are resolved by id, so objects can point at others that are added later in the array,
// such as the templates at the end.
inline json Scene(const SceneOptions& o = {}) {
  const float w = engine::Screen::width();
  const float h = engine::Screen::height();
  json objects = json::array();
  // An orthographic size of half the screen height shows exactly that height in world units, and
  // centring on (w / 2, h / 2) puts world (0, 0) in the lower left corner. World x and y therefore
  // equal screen pixels.
  objects.push_back({{"name", "Main Camera"},
                     {"tag", "MainCamera"},
                     {"transform", {{"position", {w / 2, h / 2, -10}}}},
                     {"components", {{{"type", "Camera"}, {"fields", {{"orthographicSize", h / 2}}}}}}});
  json frames = json::array();
  json anchors = json::array();
  json buttons = json::array();
  json buttonRefs = json::array();
  for (std::size_t i = 0; i < o.pages.size(); ++i) {
    const std::string& car = o.pages[i];
    const std::string id = "page" + std::to_string(i);
    // Frames run to the right in steps of 2000 units, so with three pages they start at w / 2, w /
    // 2 + 2000 and w / 2 + 4000.
    json frame = {{"name", "Page_" + car},
                  {"id", id},
                  {"tag", car},
                  {"transform",
                   {{"position", {w / 2 + 2000.0f * static_cast<float>(i), kFrameY, 0}},
                    {"scale", {kFrameScale, kFrameScale, 1}}}}};
    if (o.slots) frame["children"] = {Slot(car, 1), Slot(car, 2)};
    // Each later page targets the one before it, forming a chain that starts at page 0. The first
    // page has no predecessor and gets no MovePage; the swipe targets it directly.
    if (i > 0)
      frame["components"] = {{{"type", "MovePage"},
                              {"fields", {{"p_Taget", Ref("page" + std::to_string(i - 1), "Transform")}}}}};
    objects.push_back(frame);
    frames.push_back(Ref(id));
    anchors.push_back(Ref("anchor" + std::to_string(i), "Transform"));
    // Anchors run the opposite way to the frames: anchor i is where page 0 must stand for page i
    // to be centred. For i = 2 that is w / 2 - 4000, which brings the third frame from w / 2 +
    // 4000 to w / 2.
    objects.push_back({{"name", "Anchor_" + car},
                       {"id", "anchor" + std::to_string(i)},
                       {"transform", {{"position", {w / 2 - 2000.0f * static_cast<float>(i), kFrameY, 0}}}}});
    const std::string button = "btn" + std::to_string(i);
    // Buttons are 70 high and 80 apart, leaving a gap of 10. The index is cast to int because the
    // offset turns negative at i = 6 (460 - 480 = -20), where unsigned arithmetic would wrap.
    buttons.push_back(
        {{"name", "BtnPage_" + car},
         {"id", button},
         {"transform",
          {{"type", "RectTransform"},
           {"fields",
            {{"anchorMin", {0.5, 0.5}},
             {"anchorMax", {0.5, 0.5}},
             {"anchoredPosition", {870, 460 - 80 * static_cast<int>(i)}},
             {"sizeDelta", {70, 70}}}}}},
         {"components",
          {{{"type", "Image"}, {"fields", {{"color", {199.0 / 255, 120.0 / 255, 35.0 / 255, 1}}}}},
           {{"type", "Button"},
            {"fields", {{"onClick", {{{"target", Ref(button, "ButtonItem")}, {"method", "OnClickItem"}}}}}}},
           {{"type", "ButtonItem"},
            {"fields",
             {{"p_TypeCar", car},
              {"p_IndexItem", i},
              {"p_SizeBtn", {1, 1, 1}},
              {"p_ScaleBtnChooseRatio", {1.25, 1.25}}}}}}}});
    buttonRefs.push_back(Ref(button, "ButtonItem"));
  }
  // p_ListFrames and p_ListPosCar are parallel: entry i of both belongs to page i.
  json album = {{"p_ListFrames", frames},
                {"p_ListPosCar", anchors},
                {"p_Shadow", Ref("shadowTemplate")},
                {"p_Background", Ref("backgroundTemplate")},
                {"p_TemplatePimbleText", Ref("textTemplate")},
                {"p_PosStartAddPic", Ref("addPictureStart", "Transform")}};
  if (o.layout) album["p_ListPimbleAndText"] = Layout();
  if (o.scrollSound) album["p_AudioScroll"] = Ref("scrollSound", "AudioSource");
  // Without play on awake, a playing source means that something started it, which the
  // opening-page test relies on. With scrollSound off the object remains, but has no clip and the
  // album holds no reference to it.
  json scrollSource = {{"playOnAwake", false}};
  if (o.scrollSound) scrollSource["clip"] = {{"asset", "audio/scroll.wav"}};
  objects.push_back({{"name", "SnapShotAlbum"},
                     {"components", {{{"type", "CreateSnapShot"}, {"fields", album}}}},
                     {"children",
                      {{{"name", "ScrollSound"},
                        {"id", "scrollSound"},
                        {"components", {{{"type", "AudioSource"}, {"fields", scrollSource}}}}}}}});
  objects.push_back(
      {{"name", "Swipe"},
       {"components",
        {{{"type", "ScrollingPage"},
          {"fields",
           {{"p_Taget", Ref("page0", "Transform")}, {"p_PosleftTop", Ref("swipeCorner", "Transform")}}}}}}});
  // The corner carries both swipe limits, x and y. The tap limit below shares its x but stands at
  // the top of the screen.
  objects.push_back({{"name", "SwipeCorner"},
                     {"id", "swipeCorner"},
                     {"transform", {{"position", {kTapLimitX, kSwipeTopY, 0}}}}});
  objects.push_back(
      {{"name", "TapLimit"}, {"id", "tapLimit"}, {"transform", {{"position", {kTapLimitX, h, 0}}}}});
  objects.push_back({{"name", "AddPictureStart"},
                     {"id", "addPictureStart"},
                     {"transform", {{"position", {w / 2, h / 2, 0}}}}});
  // The canvas stretches over the whole screen through its anchors. Without the menu the scene has
  // no ButtonItem at all, although the references were collected above.
  if (o.sideMenu) {
    objects.push_back({{"name", "SideMenu"},
                       {"transform",
                        {{"type", "RectTransform"},
                         {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}}},
                       {"components",
                        {{{"type", "Canvas"}, {"fields", {{"renderMode", "ScreenSpaceOverlay"}}}},
                         {{"type", "GraphicRaycaster"}},
                         {{"type", "MenuManagerAlbum"}, {"fields", {{"p_ListBtn", buttonRefs}}}}}},
                       {"children", buttons}});
  }
  // Templates are inactive so that they do not show themselves. Placed pictures hold children with
  // the same names, so reach those through their slot rather than by Find.
  objects.push_back({{"name", "Templates"},
                     {"children",
                      {{{"name", "Background"},
                        {"id", "backgroundTemplate"},
                        {"active", false},
                        {"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", -20}}}}}}},
                       {{"name", "Shadow"},
                        {"id", "shadowTemplate"},
                        {"active", false},
                        {"components", {{{"type", "SpriteRenderer"}}}}},
                       {{"name", "TextPimble"},
                        {"id", "textTemplate"},
                        {"active", false},
                        {"components", {{{"type", "MeshRenderer"}}, {{"type", "Text"}}}}}}}});
  return {{"objects", objects}};
}

/// A picture whose parts have no image; told apart by its first part's order.
inline game::CarDecor Picture(const std::string& car, const std::string& character, int id, int marker,
                              int parts = 1) {
  // Part j sits at x = 10 * j with order marker + j. A marker of 5 with two parts gives orders 5
  // and 6 at x 0 and 10.
  game::CarDecor picture;
  picture.NameCar = car;
  picture.NameCharactor = character;
  picture.ID = id;
  for (int j = 0; j < parts; ++j) {
    game::CarPartDecor part;
    part.Position = {10.0f * static_cast<float>(j), -200.0f};
    part.Scale = {2.0f, 3.0f};
    part.SortingLayer = marker + j;
    picture.p_ListCarPartDecor.push_back(part);
  }
  return picture;
}

/// Writes the records as the snapshot file of the engine's writable folder.
inline void WriteSnapShots(engine::Engine& engine, const std::vector<game::CarDecor>& records) {
  // A failed save ends only this function, as a fatal assertion does in a helper; the calling test
  // carries on with its failure recorded.
  game::ListDecorSnapShot list;
  list.p_ListCarDecor = records;
  ASSERT_TRUE(list.SaveJson(game::SnapShotFile::GetPath(engine.folders().writable())));
}

// Returns the first match, or null. Objects waiting to be destroyed are still listed, so they are
// passed over here and in CountNamed.
inline engine::GameObject* Find(engine::Engine& engine, const std::string& name) {
  for (engine::GameObject* go : engine.world().AllObjects()) {
    if (go->name() == name && !go->pendingDestroy()) return go;
  }
  return nullptr;
}

inline int CountNamed(engine::Engine& engine, const std::string& name) {
  int n = 0;
  for (engine::GameObject* go : engine.world().AllObjects()) n += go->name() == name && !go->pendingDestroy();
  return n;
}

/// Writes the scene as "A", loads it and steps until the album is built
/// (at most `seconds`).
inline game::CreateSnapShot* OpenAlbum(testing_support::TestEngine& t, const json& scene,
                                       float seconds = 2.0f) {
  // The sound must exist before the scene that names it is loaded.
  WriteWav(t.content() / "audio" / "scroll.wav", 0.5f);
  t.WriteScene("A", scene.dump());
  t.engine().scenes().LoadScene("A");
  for (float s = 0; s < seconds; s += kStep) {
    t.Frame(kStep);
    game::CreateSnapShot* album = game::CreateSnapShot::ST_Instance();
    if (album != nullptr && album->IsBuilt()) return album;
  }
  // Reached when time runs out: the result may be null or not yet built, so callers check both.
  return game::CreateSnapShot::ST_Instance();
}

// Runs whole frames until the sum reaches the given time, so it can overshoot by up to about one
// frame.
inline void Steps(testing_support::TestEngine& t, float seconds) {
  for (float s = 0; s < seconds; s += kStep) t.Frame(kStep);
}

inline engine::InputSystem& Input() {
  engine::InputSystem& input = *engine::InputSystem::current();
  // The camera is looked up when a point is converted, not here, so a main camera must exist by
  // then.
  input.set_worldToScreen(
      [](engine::Vector3 world) { return engine::Camera::main()->WorldToScreenPoint(world).xy(); });
  return input;
}

}  // namespace album_test
