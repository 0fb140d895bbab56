/*
 * Runs a button's click handlers and reads the bound ones from JSON. Invoke goes through the
 * persistent calls in order, finding each method by name, and then runs the listeners. A call that
 * cannot run is logged and the rest still go ahead.
 */
#include "engine/ui/click_event.h"

#include "engine/core/log.h"

namespace engine {

void ClickEvent::Invoke() const {
  const std::vector<PersistentCall> calls = calls_;  // a call may rebind the button
  for (const PersistentCall& call : calls) {
    Component* target = call.target.get();
    if (target == nullptr) {
      LogWarning("Click handler '{}' has no target", call.method);
    } else if (!InvokeMethod(*target, call.method, call.argument)) {
      LogWarning("Click handler: '{}' has no method '{}'", target->name(), call.method);
    }
  }
  listeners_.Invoke();
}

bool FieldTraits<PersistentCall>::Read(const nlohmann::json& j, PersistentCall& out, ReadContext& ctx) {
  if (!j.is_object()) return false;
  const auto target = j.find("target");
  const auto method = j.find("method");
  if (target == j.end() || method == j.end() || !method->is_string()) return false;
  if (!FieldTraits<Ref<Component>>::Read(*target, out.target, ctx)) return false;
  out.method = method->get<std::string>();
  // Clears any earlier argument, so an entry without one reads as having none.
  out.argument = std::monostate{};
  for (const auto& [key, value] : j.items()) {
    if (key == "target" || key == "method") continue;
    // Unknown keys reject the whole entry, so a misspelt key is not silently dropped.
    if (key != "argument") return false;
    if (value.is_boolean()) {
      out.argument = value.get<bool>();
    } else if (value.is_number_integer()) {
      out.argument = static_cast<int>(value.get<long long>());
    } else if (value.is_number()) {
      out.argument = static_cast<float>(value.get<double>());
    } else if (value.is_string()) {
      out.argument = value.get<std::string>();
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace engine
