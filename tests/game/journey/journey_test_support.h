#pragma once

// Small scenes for the wheel and menu tests: a camera that shows the screen
// one world unit per pixel (so the wheel's collider lies under the
// pointer), an overlay canvas, the wheel with its pointer entries and
// collider, and vehicle buttons.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/scene_io/scene_builder.h"
#include "game/foundation/global_define.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/silent_wav.h"

namespace journey_test {

using testing_support::WriteWav;

using nlohmann::json;

inline constexpr float kStep = 0.02f;  // one physics step per frame

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

inline json Rect(std::vector<float> position, std::vector<float> size) {
  return {{"type", "RectTransform"}, {"fields", {{"anchoredPosition", position}, {"sizeDelta", size}}}};
}

/// A camera showing the current screen at one world unit per pixel.
inline json PixelCamera() {
  const float w = engine::Screen::width();
  const float h = engine::Screen::height();
  return {{"name", "Main Camera"},
          {"tag", "MainCamera"},
          {"transform", {{"position", {w / 2, h / 2, -10}}}},
          {"components", {{{"type", "Camera"}, {"fields", {{"orthographicSize", h / 2}}}}}}};
}

inline json Canvas(json children) {
  return {{"name", "Canvas"},
          {"id", "canvas"},
          {"transform",
           {{"type", "RectTransform"},
            {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}}},
          {"components",
           {{{"type", "Canvas"}, {"fields", {{"sortingLayerName", "UI"}}}}, {{"type", "GraphicRaycaster"}}}},
          {"children", children}};
}

/// A vehicle button at `position` on its parent, with its sizing and a
/// name voice when `voice` is set.
inline json CarButton(const std::string& car, std::vector<float> position, bool voice = false) {
  const std::string id = "car_" + car;
  json menuCar = {{"type", "MenuCar"},
                  {"fields", {{"p_carType", car}, {"p_characterPlayable", {"TANSU", "DREK"}}}}};
  json components = {
      {{"type", "Image"}},
      {{"type", "Button"},
       {"fields",
        {{"onClick", {{{"target", {{"ref", id}, {"component", "MenuCar"}}}, {"method", "OnClickCar"}}}}}}},
      {{"type", "ScaleMenuCar"}}};
  if (voice) {
    components.push_back({{"type", "AudioSource"}});
    menuCar["fields"]["p_AudioNameCar"] = {{"ref", id}, {"component", "AudioSource"}};
    menuCar["fields"]["p_ClipNameCar"] = {{"asset", "audio/Name.wav"}};
  }
  components.push_back(menuCar);
  return {{"name", "BtnCar_" + car},
          {"id", id},
          {"transform", Rect(position, {120, 120})},
          {"components", components}};
}

/// The wheel at the canvas centre: panel of `size`, pointer entries, a
/// collider over the whole panel and the rotation.
inline json Wheel(json children = json::array(), float size = 800.0f, json rotationFields = json::object()) {
  return {{"name", "Wheel"},
          {"id", "wheel"},
          {"transform", Rect({0, 0}, {size, size})},
          {"components",
           {{{"type", "Image"}},
            {{"type", "EventTrigger"}},
            {{"type", "CircleCollider2D"}, {"fields", {{"radius", size / 2}, {"isTrigger", true}}}},
            {{"type", "CircleMenuRotation"}, {"fields", rotationFields}},
            {{"type", "CircleMenu"}}}},
          {"children", children}};
}

/// A project whose scenes are the game's (all empty until written).
inline void WriteGameProject(testing_support::TestEngine& t) {
  json scenes = {"A", "B", std::string(game::GlobalDefine::PIMBLECAR_SCENE_INTRO),
                 std::string(game::GlobalDefine::PIMBLECAR_SCENE_MENU)};
  for (auto scene : game::GlobalDefine::kChooseScenes) scenes.push_back(std::string(scene));
  testing_support::WriteProject(t.content(),
                                json{{"scenes", scenes}, {"sortingLayers", {"Default", "UI"}}}.dump());
  for (const auto& scene : scenes) t.WriteScene(scene.get<std::string>(), R"({"objects": []})");
  t.Restart();
}

/// Builds a scene from objects now (creation runs; first frames follow).
inline void Build(const json& objects) {
  engine::SceneBuilder::BuildScene(json{{"objects", objects}}, "test");
}

inline engine::GameObject* Find(const std::string& name) {
  for (engine::GameObject* go : engine::Engine::current().world().AllObjects()) {
    if (go->name() == name) return go;
  }
  return nullptr;
}

/// Screen pixels of an object on an overlay canvas.
inline engine::Vector2 ScreenOf(const engine::GameObject& go) { return go.transform()->position().xy(); }

inline engine::InputSystem& Input() { return *engine::InputSystem::current(); }

/// Steps whole frames of kStep until `seconds` have passed.
inline void Seconds(testing_support::TestEngine& t, float seconds) {
  const int frames = static_cast<int>(seconds / kStep + 0.5f);
  t.Frames(frames, kStep);
}

}  // namespace journey_test
