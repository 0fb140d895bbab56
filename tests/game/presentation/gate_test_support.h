/*
 * Composes scene JSON from small helper functions, has the engine build it, and then finds and
 * taps the built objects. The fragment helpers feed Gate, which makes the dialog, and GateScene
 * hangs that dialog under a UIManager and a canvas. Id strings such as "gate", "panel" and
 * "answer0" tie the pieces together, so an id and the references to it have to change together.
 * Build has to run before the lookups, which search the world of the current engine.
 */
#pragma once

// A scene with a UIManager and the parental gate under its dialog root, laid
// out on an overlay canvas at one canvas unit per pixel: four answer buttons
// wired to VerifyAnswer(i) and a close button. Shared by the gate's and the
// banner's tests.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/scene_io/scene_builder.h"
#include "game/presentation/ui_dialog_verify.h"

namespace gate_test {

using nlohmann::json;

// The id picks the object and the type picks the component on it. Each inner pair begins with a
// string, which makes the JSON library read the braces as an object and not as an array.
inline json Ref(const std::string& id, const std::string& type) { return {{"ref", id}, {"component", type}}; }

inline json Rect(std::vector<float> position, std::vector<float> size) {
  return {{"type", "RectTransform"}, {"fields", {{"anchoredPosition", position}, {"sizeDelta", size}}}};
}

// The name doubles as the id, so the same string serves for Ref in the scene data and for TapOn
// after the build.
inline json Button(const std::string& name, std::vector<float> position, json onClick,
                   json children = json::array()) {
  return {{"name", name},
          {"id", name},
          {"transform", Rect(position, {100, 80})},
          {"components", {{{"type", "Image"}}, {{"type", "Button"}, {"fields", {{"onClick", onClick}}}}}},
          {"children", children}};
}

inline json Label(const std::string& id) {
  return {
      {"name", id}, {"id", id}, {"transform", Rect({0, 0}, {100, 80})}, {"components", {{{"type", "Text"}}}}};
}

/// The gate; `withPanel` false leaves p_DialogPanel unset.
inline json Gate(bool withPanel = true) {
  // All four lists grow in the same pass, so entry i of each belongs to answer i; the gate's
  // fields rely on that shared order.
  json answers = json::array();
  json labels = json::array();
  json buttons = json::array();
  json images = json::array();
  for (int i = 0; i < 4; ++i) {
    const std::string name = "BtnAnswer_" + std::to_string(i);
    // The x positions are -300, -100, 100 and 300. At a width of 100 this leaves 100 units between
    // neighbours, so a tap on one centre cannot touch the next button.
    answers.push_back(Button(
        name, {-300.0f + 200.0f * static_cast<float>(i), -100},
        json::array(
            {{{"target", Ref("gate", "UIDialogVerify")}, {"method", "VerifyAnswer"}, {"argument", i}}}),
        json::array({Label("answer" + std::to_string(i))})));
    labels.push_back(Ref("answer" + std::to_string(i), "Text"));
    buttons.push_back(Ref(name, "Button"));
    images.push_back(Ref(name, "Image"));
  }
  // From here on the array is simply the panel's child list: the question and the close button
  // join the answers.
  answers.push_back(Label("question"));
  answers.push_back(
      Button("BtnClose", {400, 200},
             json::array({{{"target", Ref("gate", "UIDialogVerify")}, {"method", "OnClickClose"}}})));
  json fields = {{"p_QuestionTM", Ref("question", "Text")},
                 {"p_AnswerTMList", labels},
                 {"p_AnswerBtnList", buttons},
                 {"p_AnswerBtnImgList", images},
                 {"p_hideOnStart", true}};
  // Only the reference is left out. The panel and its buttons are still built, so they can be
  // tapped in either case.
  if (withPanel) fields["p_DialogPanel"] = Ref("panel", "RectTransform");
  json panel = {
      {"name", "Panel"}, {"id", "panel"}, {"transform", Rect({0, 0}, {1000, 600})}, {"children", answers}};
  return {{"name", "UIDialogVerify"},
          {"id", "gate"},
          {"transform", Rect({0, 0}, {0, 0})},
          {"components",
           {{{"type", "Canvas"}, {"fields", {{"sortingOrder", 30}, {"sortingLayerName", "UI"}}}},
            {{"type", "GraphicRaycaster"}},
            {{"type", "UIDialogVerify"}, {"fields", fields}}}},
          {"children",
           {{{"name", "Blocker"},
             {"transform",
              {{"type", "RectTransform"},
               {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}}},
             {"components", {{{"type", "Image"}}}}},
            panel}}};
}

/// The UIManager and its dialog root holding the gate, on an overlay canvas.
inline json GateScene(bool withPanel = true, json extraCanvasChildren = json::array()) {
  // The id is what p_dialogRoot of the UIManager refers to below; that reference names no
  // component, only the object.
  json canvasChildren = {{{"name", "DialogRoot"},
                          {"id", "dialogRoot"},
                          {"transform", Rect({0, 0}, {0, 0})},
                          {"children", {Gate(withPanel)}}}};
  // Extra children become siblings of the dialog root and come after it in the list.
  for (const auto& child : extraCanvasChildren) canvasChildren.push_back(child);
  return {
      {{"name", "UIManager"},
       {"components", {{{"type", "UIManager"}, {"fields", {{"p_dialogRoot", {{"ref", "dialogRoot"}}}}}}}}},
      {{"name", "Canvas"},
       {"transform",
        {{"type", "RectTransform"},
         {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}}},
       {"components",
        {{{"type", "Canvas"}, {"fields", {{"sortingLayerName", "UI"}}}}, {{"type", "GraphicRaycaster"}}}},
       {"children", canvasChildren}}};
}

// Takes the bare array that GateScene returns and wraps it under "objects", the shape a scene file
// has.
inline void Build(const json& objects) {
  engine::SceneBuilder::BuildScene(json{{"objects", objects}}, "test");
}

// Compares the whole name and returns the first match, so objects that tests look up need unique
// names; null when there is none.
inline engine::GameObject* Find(const std::string& name) {
  for (engine::GameObject* go : engine::Engine::current().world().AllObjects()) {
    if (go->name() == name) return go;
  }
  return nullptr;
}

/// Taps the centre of a UI object on the overlay canvas.
inline void TapOn(const std::string& name) {
  // An unknown name means no tap and no failure, so a misspelt one shows only as a missing
  // reaction. The position can serve as a pixel position because one canvas unit is one pixel.
  engine::GameObject* go = Find(name);
  if (go != nullptr) engine::InputSystem::current()->Tap(go->transform()->position().xy());
}

// Null when either the object or its component is absent, so callers can assert on the result.
inline game::UIDialogVerify* TheGate() {
  engine::GameObject* go = Find("UIDialogVerify");
  return go != nullptr ? go->GetComponent<game::UIDialogVerify>() : nullptr;
}

/// The index of an answer button showing a wrong number.
inline int WrongIndex(const game::UIDialogVerify& gate) { return gate.correctIndex() == 0 ? 1 : 0; }

}  // namespace gate_test
