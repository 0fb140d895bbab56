/*
 * Builds JSON documents in memory and writes them below a test engine's content folder, so that an
 * overlay can be created from files with known timing. The small builders return one node or
 * component each; Template nests them into a tree, and WriteOverlayContent dumps that tree beside
 * the configuration, animator controllers and skeleton it refers to. The file names written there
 * must match the asset strings inside Template, as nothing else ties them together. KindAnimator,
 * StateOf and Seconds serve once the overlay exists: they read a kind's animator and step time.
 */
#pragma once

// Content for the overlay tests: a general configuration naming a small
// overlay template with Fade, Windscreen and (optionally) Flash kinds whose
// clips have known lengths (Expand 0.5 s raising OnCompleteTransition at
// its end, Loop 1 s, Close 0.25 s), a loading character skeleton and a
// number of threat holders.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animator/animator.h"
#include "engine/core/game_object.h"
#include "game/foundation/utilities.h"
#include "game/presentation/scene_transition_manager.h"
#include "tests/support/engine_fixture.h"

namespace overlay_test {

using nlohmann::json;
using Type = game::ENumCollection::SceneTransitionType;

// Seconds divides by this step but calls Frames without a length, so the durations hold only while
// the fixture's default step equals it.
inline constexpr float kFrame = 1.0f / 60.0f;
// Relative to resources/ and without extension: the same string goes into the configuration and,
// with ".json" added, names the file written.
inline constexpr const char* kTemplatePath = "UI/Test/Overlay";

struct OverlayOptions {
  int threats = 2;
  bool flash = true;
  bool fadeAnimator = true;  ///< false: the Fade kind has no "Layers" animator
  std::vector<std::string> skins{"Boat_1", "Boat_2", "Boat_3", "Boat_4", "Boat_5"};
  std::vector<std::vector<float>> colors{{1, 0, 0, 1}};
};

// The parent folders are made first because ofstream creates none. The stream is a temporary, so
// the text is flushed and closed before the function returns and the engine can read it at once.
inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

/// A UI object: `node` with a rect transform of these fields.
inline json Ui(json node, json rectFields = json::object()) {
  // The node came in by value, so a transform is set or replaced on the copy and the caller's
  // object keeps its own.
  node["transform"] = {{"type", "RectTransform"}, {"fields", rectFields}};
  return node;
}
inline json Image(std::vector<float> color = {1, 1, 1, 1}) {
  return {{"type", "Image"}, {"fields", {{"color", color}}}};
}

inline json Controller(bool looping) {
  // nlohmann reads a braced list as an object when each element is a pair starting with a string,
  // and as an array otherwise. The additional brace level around the single event therefore makes
  // "events" an array of one object; the component lists below rely on the same rule.
  json clips = {
      {"Expand", {{"duration", 0.5}, {"events", {{{"time", 0.5}, {"function", "OnCompleteTransition"}}}}}},
      {"Close", {{"duration", 0.25}}}};
  json states = {
      {{"name", "Idle"}}, {{"name", "Expand"}, {"clip", "Expand"}}, {{"name", "Close"}, {"clip", "Close"}}};
  if (looping) {
    // A state refers to its clip by name, so both entries have to be added together.
    clips["Loop"] = {{"duration", 1.0}, {"loop", true}};
    states.push_back({{"name", "Loop"}, {"clip", "Loop"}});
  }
  return {{"defaultState", "Idle"}, {"clips", clips}, {"states", states}};
}

// The transition controller sits on the kind itself, while its "Layers" child carries the animator
// and the event component. An empty `animator` leaves the Animator out, and KindAnimator then
// returns null for that kind.
inline json Kind(const std::string& name, const std::string& type, const std::string& controllerType,
                 const std::string& animator, json layerChildren = json::array()) {
  json layers = {{"name", "Layers"}, {"children", layerChildren}};
  layers["components"] = json::array();
  if (!animator.empty())
    layers["components"].push_back(
        {{"type", "Animator"}, {"fields", {{"controller", {{"asset", animator}}}}}});
  layers["components"].push_back({{"type", "CSceneTransitionEvent"}});
  return {{"name", name},
          {"components", {{{"type", controllerType}, {"fields", {{"m_TransitionType", type}}}}}},
          {"children", {layers}}};
}

inline json Threat(int index) {
  json cover = Ui({{"name", "WaterCover"}, {"components", {Image()}}});
  // The chunk starts blue and its cover white, so a test can tell an untouched threat from one
  // tinted with the default red.
  json chunk = Ui({{"name", "WaterChunk"}, {"components", {Image({0, 0, 1, 1})}}, {"children", {cover}}});
  json controller =
      Ui({{"name", "Controller"},
          {"components",
           {{{"type", "CLoadingThreatController"},
             {"fields", {{"m_ThreatType", "Hungry_Shark"}, {"m_MovementType", "Continuous"}}}}}},
          {"children", {chunk}}},
         {{"anchoredPosition", {0, 0}}});
  json path =
      Ui({{"name", "Path"},
          {"components", {{{"type", "UILineRenderer"}, {"fields", {{"points", {{0, 0}, {100, 0}}}}}}}}});
  return {{"name", "Threat" + std::to_string(index)}, {"children", {controller, path}}};
}

inline std::string Skeleton(const std::vector<std::string>& skins) {
  json defaultSkin;
  defaultSkin["name"] = "default";
  // The slash is part of the key: operator[] takes the string whole and does not split it into a
  // path. The slot list below has to repeat the same name.
  defaultSkin["attachments"]["Loading_Wumba/Effect_Nuoc2"]["wave"] = {{"path", "images/wave.png"},
                                                                      {"width", 10}};
  json skinList = json::array({defaultSkin});
  for (const std::string& name : skins) {
    json skin;
    skin["name"] = name;
    // Every skin fills the same slot and attachment name with its own image, so changing the skin
    // changes the boat while the wave stays in the default skin.
    skin["attachments"]["boat"]["boat"] = {{"path", "images/" + name + ".png"}};
    skinList.push_back(skin);
  }
  json doc;
  doc["bones"] = json::array({{{"name", "root"}}});
  doc["slots"] =
      json::array({{{"name", "boat"}, {"bone", "root"}, {"attachment", "boat"}},
                   {{"name", "Loading_Wumba/Effect_Nuoc2"}, {"bone", "root"}, {"attachment", "wave"}}});
  doc["skins"] = skinList;
  doc["animations"]["Bot_Swim"]["duration"] = 1;
  doc["animations"]["Bot_Swim_Scare"]["duration"] = 1;
  return doc.dump();
}

inline json Template(const OverlayOptions& o) {
  json kinds = json::array();
  kinds.push_back(
      Kind("Fade", "Fade", "CSceneTransitionController", o.fadeAnimator ? "animators/test_plain.json" : ""));
  kinds.push_back(Kind("Windscreen", "Windscreen", "CSceneTransitionController", "animators/test_loop.json"));
  if (o.flash) {
    auto circle = [](const char* name) { return Ui({{"name", name}, {"components", {Image()}}}); };
    // "Circle Fade" lies two levels below the Layers children, under Circles and Inner, so that a
    // tint or search which stops at direct children misses it.
    json inner = {{"name", "Inner"}, {"children", {circle("Circle Fade")}}};
    json circles = {circle("Circle Follower"),
                    circle("Circle Follower Fade"),
                    circle("Full Circle"),
                    {{"name", "Circles"}, {"children", {circle("Circle Start"), inner}}}};
    kinds.push_back(Kind("Flash", "Flash", "CSceneTransitionFlash", "animators/test_plain.json", circles));
  }
  json threats = json::array();
  for (int i = 0; i < o.threats; ++i) threats.push_back(Threat(i));
  json skallowin = Ui({{"name", "Skallowin"},
                       {"components",
                        {{{"type", "SkeletonGraphic"},
                          {"fields",
                           {{"skeletonDataAsset", {{"asset", "skeletons/test_skallowin.json"}}},
                            {"initialSkinName", o.skins.empty() ? "" : o.skins.front()}}}}}}});
  json mainChar = Ui({{"name", "MainChar"},
                      {"components", {{{"type", "CLoadingCharController"}}}},
                      {"children", {skallowin}}});
  json loading = {{"name", "LoadingState"},
                  {"children", {{{"name", "Threats"}, {"children", threats}}, mainChar}}};
  // This node joins the same child list but has no transition controller, so it adds nothing to
  // the three kinds the tests count.
  kinds.push_back(loading);
  return {{"name", "Overlay"},
          {"components",
           {{{"type", "CSceneTransitionManager"}, {"fields", {{"m_TransitionColorArr", o.colors}}}}}},
          {"children", kinds}};
}

/// Writes the configuration, the template and what it names.
inline void WriteOverlayContent(const testing_support::TestEngine& t, const OverlayOptions& o = {}) {
  const std::filesystem::path c = t.content();
  // Write before the first Instance() call that should succeed: without the template that call
  // returns null.
  WriteFile(c / "resources/Config/General_Game_Config.json",
            json{{"SCREEN_TRANSITION_PREFAB_RESOURCE_PATH", kTemplatePath}}.dump());
  WriteFile(c / "resources" / (std::string(kTemplatePath) + ".json"), Template(o).dump());
  // Fade and Flash share the plain controller; Windscreen names the looping one and so is the kind
  // with a Loop state.
  WriteFile(c / "animators/test_plain.json", Controller(false).dump());
  WriteFile(c / "animators/test_loop.json", Controller(true).dump());
  WriteFile(c / "skeletons/test_skallowin.json", Skeleton(o.skins));
}

/// The animator of the kind named `kind` under the overlay.
inline engine::Animator* KindAnimator(const game::CSceneTransitionManager& overlay, const std::string& kind) {
  engine::GameObject* go = game::Utilities::FindObjectChild(overlay.gameObject(), kind);
  // Each kind has a child called "Layers", so the search starts at the kind; from the overlay the
  // name would be ambiguous.
  engine::GameObject* layers = game::Utilities::FindObjectChild(go, "Layers");
  return layers != nullptr ? layers->GetComponent<engine::Animator>() : nullptr;
}

inline std::string StateOf(const game::CSceneTransitionManager& overlay, const std::string& kind) {
  engine::Animator* animator = KindAnimator(overlay, kind);
  return animator != nullptr ? animator->currentStateName() : "<none>";
}

/// Steps whole frames covering `seconds`.
inline void Seconds(testing_support::TestEngine& t, float seconds) {
  // Adding 0.5 rounds to the nearest frame: 0.6 s gives 36 even if the float quotient lands just
  // below it, where plain truncation would give 35.
  t.Frames(static_cast<int>(seconds / kFrame + 0.5f));
}

}  // namespace overlay_test
