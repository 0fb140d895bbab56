#pragma once

// The input tests' fixture: a running engine, a raycaster that offers
// objects by screen rectangle, and components that write the pointer
// events they get into one journal ("button:Down").

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/event_system.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_events.h"
#include "tests/support/engine_fixture.h"

namespace input_test {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

inline void Note(const engine::Component& c, const std::string& what) {
  Journal().push_back(c.gameObject()->name() + ":" + what);
}

/// Offers each of its targets whose rectangle holds the point.
class RectRaycaster : public engine::Raycaster {
 public:
  struct Target {
    engine::Ref<engine::GameObject> object;
    engine::Rect rect;
    int sortingLayerIndex = 0;
    int sortingOrder = 0;
    float depth = 0.0f;
  };
  explicit RectRaycaster(int priority = engine::kWorldRaycasterPriority) : priority_(priority) {}

  void Add(engine::GameObject* object, engine::Rect rect, int layer = 0, int order = 0, float depth = 0) {
    targets_.push_back({object, rect, layer, order, depth});
  }
  void set_enabled(bool value) { enabled_ = value; }

  void Raycast(engine::Vector2 screen, std::vector<engine::RaycastResult>& results) override {
    for (const Target& t : targets_) {
      if (!t.object || !t.object->activeInHierarchy() || !t.rect.Contains(screen)) continue;
      engine::RaycastResult r;
      r.target = t.object;
      r.sortingLayerIndex = t.sortingLayerIndex;
      r.sortingOrder = t.sortingOrder;
      r.depth = t.depth;
      r.worldPosition = engine::Vector3(screen);
      r.raycasterPriority = priority_;
      results.push_back(r);
    }
  }
  bool raycastEnabled() const override { return enabled_; }

 private:
  std::vector<Target> targets_;
  int priority_;
  bool enabled_ = true;
};

/// A button-like handler: enter, exit, down, up, click.
class PressRecorder : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
 public:
  void OnPointerEnter(engine::PointerEventData&) override { Note(*this, "Enter"); }
  void OnPointerExit(engine::PointerEventData&) override { Note(*this, "Exit"); }
  void OnPointerDown(engine::PointerEventData&) override { Note(*this, "Down"); }
  void OnPointerUp(engine::PointerEventData&) override { Note(*this, "Up"); }
  void OnPointerClick(engine::PointerEventData&) override { Note(*this, "Click"); }
};

/// A draggable: everything a button gets, plus the drag events.
class DragRecorder : public PressRecorder,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
 public:
  void OnBeginDrag(engine::PointerEventData&) override { Note(*this, "BeginDrag"); }
  void OnDrag(engine::PointerEventData&) override { Note(*this, "Drag"); }
  void OnEndDrag(engine::PointerEventData&) override { Note(*this, "EndDrag"); }
};

/// Collider messages.
class MouseRecorder : public engine::Component, public engine::IMouseHandler {
 public:
  void OnMouseDown() override { Note(*this, "MouseDown"); }
  void OnMouseDrag() override { Note(*this, "MouseDrag"); }
  void OnMouseUp() override { Note(*this, "MouseUp"); }
  void OnMouseUpAsButton() override { Note(*this, "MouseUpAsButton"); }
};

/// One pointer action of a scripted frame.
struct Act {
  char kind;  ///< 'P' press, 'M' move, 'R' release
  float x;
  float y;
};
using Script = std::vector<std::vector<Act>>;  ///< actions per frame

class input : public testing_support::EngineTest {  // NOLINT(readability-identifier-naming)
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Journal().clear();
  }
  engine::InputSystem& in() { return *engine::InputSystem::current(); }
  engine::EventSystem& events() { return in().eventSystem(); }
  /// A raycaster registered for this test (it outlives the engine).
  RectRaycaster& AddRaycaster(int priority = engine::kWorldRaycasterPriority) {
    raycasters_.push_back(std::make_unique<RectRaycaster>(priority));
    events().RegisterRaycaster(raycasters_.back().get());
    return *raycasters_.back();
  }
  /// Queues each frame's actions and steps that frame.
  void Play(const Script& script) {
    for (const auto& frame : script) {
      for (const Act& a : frame) {
        const engine::Vector2 p{a.x, a.y};
        if (a.kind == 'P') in().Press(p);
        if (a.kind == 'M') in().Move(p);
        if (a.kind == 'R') in().Release(p);
      }
      Frame();
    }
  }

 private:
  std::vector<std::unique_ptr<RectRaycaster>> raycasters_;
};

}  // namespace input_test
