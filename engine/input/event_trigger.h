#pragma once

// EventTrigger: a component that handles every pointer event of the event
// system and passes each to the callbacks of its entries for that event
// type. Entries are added in code:
//
//   trigger->AddListener(engine::EventTriggerType::Drag, this,
//                        [this](engine::PointerEventData& e) { OnDrag(e); });
//
// Scene data binds entries to parameterless methods by name:
//
//   {"type": "EventTrigger", "fields": {"triggers": [{"eventID": "PointerClick",
//     "target": {"ref": "wheel", "component": "CircleMenu"}, "method": "OnClick"}]}}
//
// These run before the entries added in code.
//
// Because it handles everything, an EventTrigger is the nearest drag
// handler of its children even without a Drag entry. Entries run in the
// order they were added; a callback bound to an owner is skipped once that
// owner is destroyed.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/reflect/enum_info.h"
#include "engine/reflect/type_registry.h"

namespace engine {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag,
};

}  // namespace engine

template <>
struct engine::EnumInfo<engine::EventTriggerType> {
  static constexpr std::array<engine::EnumMember<engine::EventTriggerType>, 8> members{{
      {engine::EventTriggerType::PointerEnter, "PointerEnter"},
      {engine::EventTriggerType::PointerExit, "PointerExit"},
      {engine::EventTriggerType::PointerDown, "PointerDown"},
      {engine::EventTriggerType::PointerUp, "PointerUp"},
      {engine::EventTriggerType::PointerClick, "PointerClick"},
      {engine::EventTriggerType::BeginDrag, "BeginDrag"},
      {engine::EventTriggerType::Drag, "Drag"},
      {engine::EventTriggerType::EndDrag, "EndDrag"},
  }};
};

namespace engine {

/// An entry bound in scene data.
struct EventTriggerBinding {
  EventTriggerType eventID = EventTriggerType::PointerClick;  ///< the event it answers
  Ref<Component> target;                                      ///< whose method runs; skipped once destroyed
  std::string method;                                         ///< a parameterless method of `target`, by name

  static void Reflect(StructBuilder<EventTriggerBinding>& s) {
    s.Field("eventID", &EventTriggerBinding::eventID)
        .Field("target", &EventTriggerBinding::target)
        .Field("method", &EventTriggerBinding::method);
  }
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  using Callback = std::function<void(PointerEventData&)>;

  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;  ///< the event it answers
    Event<PointerEventData&> callback;                          ///< what runs, in order
  };

  /// The entries, in the order they run.
  std::vector<Entry> triggers;

  /// Adds an entry for `type` with one callback, skipped once `owner` (if
  /// any) is destroyed.
  void AddListener(EventTriggerType type, const Object* owner, Callback callback);
  void AddListener(EventTriggerType type, Callback callback) {
    AddListener(type, nullptr, std::move(callback));
  }

  static void Reflect(TypeBuilder<EventTrigger>& t) {
    t.Field("triggers", &EventTrigger::bindings_, "entries calling a method by name, run first");
  }

  void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
  void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }

 private:
  void Run(EventTriggerType type, PointerEventData& e);

  std::vector<EventTriggerBinding> bindings_;
};

}  // namespace engine
