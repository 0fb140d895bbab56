#pragma once

// ClickEvent: what a button calls when clicked. Calls bound in scene data
// name a target component and a method (with an optional int, float, bool
// or text argument), written
//   {"target": {"ref": "dialog", "component": "UIDialogVerify"},
//    "method": "VerifyAnswer", "argument": 2}
// and run first, in order; listeners added in code run after them.

#include <functional>
#include <string>
#include <typeindex>  // field_traits.h uses std::type_index without including it
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/reflect/field_traits.h"
#include "engine/reflect/type_registry.h"

namespace engine {

/// One call bound in scene data.
struct PersistentCall {
  Ref<Component> target;  ///< component whose method is called
  std::string method;     ///< method name as registered by the target's type
  MethodArg argument;     ///< passed to a method that takes one
};

class ClickEvent {
 public:
  /// Adds a listener run on every click; the token removes it.
  EventToken AddListener(std::function<void()> listener) { return listeners_.Subscribe(std::move(listener)); }
  /// Adds a listener that is dropped once `owner` is destroyed.
  EventToken AddListener(const Object* owner, std::function<void()> listener) {
    return listeners_.Subscribe(owner, std::move(listener));
  }
  void RemoveListener(EventToken token) { listeners_.Unsubscribe(token); }
  /// Removes the listeners added in code (the bound calls stay).
  void RemoveAllListeners() { listeners_.Clear(); }

  std::vector<PersistentCall>& persistentCalls() { return calls_; }
  const std::vector<PersistentCall>& persistentCalls() const { return calls_; }

  /// Runs the bound calls, then the listeners. A call whose target is gone
  /// or has no such method is logged and skipped.
  void Invoke() const;

 private:
  std::vector<PersistentCall> calls_;
  Event<> listeners_;
};

template <>
struct FieldTraits<PersistentCall> {
  static bool Read(const nlohmann::json& j, PersistentCall& out, ReadContext& ctx);
};

template <>
struct FieldTraits<ClickEvent> {
  static bool Read(const nlohmann::json& j, ClickEvent& out, ReadContext& ctx) {
    return FieldTraits<std::vector<PersistentCall>>::Read(j, out.persistentCalls(), ctx);
  }
};

}  // namespace engine
