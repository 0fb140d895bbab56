#pragma once

// Small puzzle scenes: a camera showing the screen one world unit per pixel
// (so injected pointer pixels are world points), the puzzle manager with
// its audio source and clips, and a controller with pieces and outlines
// written as scene data (square touch boxes of kBox units).

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "game/foundation/global_define.h"
#include "game/journey/puzzle_controller_skeleton.h"
#include "game/journey/puzzle_manager.h"
#include "tests/game/journey/journey_test_support.h"
#include "tests/support/engine_fixture.h"

namespace puzzle_test {

using journey_test::WriteWav;

using nlohmann::json;

inline constexpr float kBox = 40.0f;


/// The game's puzzle and minigame scenes (empty files) on a fresh engine.
inline void WritePuzzleProject(testing_support::TestEngine& t) {
  json scenes = {"A", "B", std::string(game::GlobalDefine::PIMBLECAR_SCENE_PUZZLE),
                 std::string(game::GlobalDefine::PIMBLECAR_STB_FINAL)};
  for (auto scene : game::GlobalDefine::kMinigameScenes) scenes.push_back(std::string(scene));
  testing_support::WriteProject(t.content(), json{{"scenes", scenes}, {"sortingLayers", {"Default"}}}.dump());
  for (const auto& scene : scenes) t.WriteScene(scene.get<std::string>(), R"({"objects": []})");
  t.Restart();
}

/// Clips of known lengths: combos 1..10 (0.2 s + 0.05 s per level), the
/// good-job sound (0.8 s), two wrong sounds (0.3 s) and a name voice (0.5 s).
inline void WriteClips(testing_support::TestEngine& t) {
  for (int i = 1; i <= 10; ++i) {
    WriteWav(t.content() / "audio" / ("Combo_" + std::to_string(i) + ".wav"),
             0.2f + 0.05f * static_cast<float>(i));
  }
  WriteWav(t.content() / "audio" / "GoodJob.wav", 0.8f);
  WriteWav(t.content() / "audio" / "Wrong_1.wav", 0.3f);
  WriteWav(t.content() / "audio" / "Wrong_2.wav", 0.3f);
  WriteWav(t.content() / "audio" / "Voice.wav", 0.5f);
}

inline float ComboSeconds(int level) { return 0.2f + 0.05f * static_cast<float>(level); }

inline json Asset(const std::string& path) { return {{"asset", path}}; }
inline json Ref(const std::string& id, const std::string& component = "") {
  json r = {{"ref", id}};
  if (!component.empty()) r["component"] = component;
  return r;
}

/// The manager, with every clip when `clips` (WriteClips first).
inline json Manager(bool clips, json extra = json::object()) {
  json fields = {{"p_audioSource", Ref("manager", "AudioSource")}};
  if (clips) {
    for (int i = 1; i <= 10; ++i) {
      fields["p_Combo_" + std::to_string(i)] = Asset("audio/Combo_" + std::to_string(i) + ".wav");
    }
    fields["p_Good_Job_B"] = Asset("audio/GoodJob.wav");
    fields["p_soundsWrong"] = {Asset("audio/Wrong_1.wav"), Asset("audio/Wrong_2.wav")};
    fields["p_voicePoliceCar"] = Asset("audio/Voice.wav");
  }
  for (const auto& [key, value] : extra.items()) fields[key] = value;
  return {{"name", "PuzzleManager"},
          {"id", "manager"},
          {"components", {{{"type", "AudioSource"}}, {{"type", "PuzzleManager"}, {"fields", fields}}}}};
}

inline json Box() {
  return json::array(
      {{{"type", "BoxCollider2D"}, {"fields", {{"size", {kBox, kBox}}}}}, {{"type", "BoxUtils"}}});
}

/// A piece of `car` and `type` at `position`, starting at `scale`.
inline json Piece(const std::string& id, const std::string& car, const std::string& type,
                  std::vector<float> position, float scale = 1.0f) {
  json components = Box();
  components.push_back(
      {{"type", "PartInfo"},
       {"fields", {{"p_carType", car}, {"p_partType", type}, {"p_boxUtils", Ref(id, "BoxUtils")}}}});
  return {{"name", id},
          {"id", id},
          {"transform", {{"position", position}, {"scale", {scale, scale, 1.0f}}}},
          {"components", components}};
}

/// An outline taking `type` at `position` (its snap point too).
inline json Outline(const std::string& id, const std::string& type, std::vector<float> position,
                    bool filled = false) {
  json components = Box();
  components.push_back({{"type", "LinePartInfo"},
                        {"fields",
                         {{"p_partType", type},
                          {"p_boxUtils", Ref(id, "BoxUtils")},
                          {"p_finishPosition", position},
                          {"p_isActivePart", filled}}}});
  return {{"name", id}, {"id", id}, {"transform", {{"position", position}}}, {"components", components}};
}

/// The controller of a POLICE_CAR puzzle over these pieces and outlines,
/// with a finish skeleton stand-in "Car" (inactive) and a parts root.
inline json Controller(const std::vector<std::string>& pieces, const std::vector<std::string>& outlines,
                       json extra = json::object()) {
  json parts = json::array();
  for (const auto& id : pieces) parts.push_back(Ref(id, "PartInfo"));
  json lines = json::array();
  for (const auto& id : outlines) lines.push_back(Ref(id, "LinePartInfo"));
  json fields = {{"p_carType", "POLICE_CAR"},         {"p_carParts", parts},
                 {"p_carLineParts", lines},           {"p_beginScaleY", 100.0f},
                 {"p_timeDelayChangeScene", 0.5f},    {"p_carSkeleton", Ref("car")},
                 {"p_rootActiveParts", Ref("pieces")}};
  for (const auto& [key, value] : extra.items()) fields[key] = value;
  return {{"name", "Puzzle"},
          {"components", {{{"type", "PuzzleController_Skeleton"}, {"fields", fields}}}},
          {"children", {{{"name", "Car"}, {"id", "car"}, {"active", false}}}}};
}

/// Builds the scene now and runs its first frames.
inline void Build(testing_support::TestEngine& t, const std::vector<json>& objects) {
  json all = json::array();
  for (const json& object : objects) all.push_back(object);
  all.push_back(journey_test::PixelCamera());
  journey_test::Build(all);
  t.Frames(2, journey_test::kStep);
}

inline json Pieces(const std::vector<json>& pieces) {
  json children = json::array();
  for (const json& piece : pieces) children.push_back(piece);
  return {{"name", "Pieces"}, {"id", "pieces"}, {"children", children}};
}

inline engine::GameObject* Find(const std::string& name) { return journey_test::Find(name); }
inline engine::Vector3 At(const std::string& name) { return Find(name)->transform()->position(); }
inline game::PuzzleController_Skeleton* Controller() {
  return Find("Puzzle")->GetComponent<game::PuzzleController_Skeleton>();
}

/// Drags from one world point to another over a few frames and lets go.
inline void Drag(testing_support::TestEngine& t, engine::Vector3 from, engine::Vector3 to, int frames = 5) {
  journey_test::Input().DragWorld(from, to, frames);
  t.Frames(frames + 1, journey_test::kStep);
}

}  // namespace puzzle_test
