/*
 * Gives the UI tests a running engine with a screen of known size, and short helpers that build
 * canvases, rects and components on them. The helpers return raw pointers to objects that live in
 * the engine's world, so a test uses them only while its engine runs.
 */
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

class ui : public testing_support::EngineTest {  // NOLINT(readability-identifier-naming)
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Set again for each test, as a test may change the resolution. Expected pixel positions count
    // on it: the centre is (400, 300).
    engine::Screen::SetResolution(800, 600);
  }
  static engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    auto* canvas = engine::GameObject::Create(name)->AddComponent<engine::Canvas>();
    canvas->set_sortingOrder(sortingOrder);
    return canvas;
  }
  /// A rect under `parent`, centred on its parent's centre.
  static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                         engine::Vector2 size = {100, 100}, engine::Vector2 at = {}) {
    // The object starts with a plain transform, which is swapped for a rect here. A null `parent`
    // leaves the object at the root.
    auto* rect = engine::GameObject::Create(name, parent)->UseTransform<engine::RectTransform>();
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(at);
    return rect;
  }
  template <typename T>
  static T* Add(engine::RectTransform* rect) {
    return rect->gameObject()->AddComponent<T>();
  }
};
