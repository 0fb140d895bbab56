#include "engine/input/event_trigger.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/reflect/type_registry.h"

namespace engine {

PIMBLE_REGISTER_COMPONENT(EventTrigger);

void EventTrigger::AddListener(EventTriggerType type, const Object* owner, Callback callback) {
  Entry entry;
  entry.eventID = type;
  entry.callback.Subscribe(owner, std::move(callback));
  triggers.push_back(std::move(entry));
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& e) {
  for (const EventTriggerBinding& b : bindings_) {
    if (b.eventID != type || !b.target) continue;
    if (!InvokeMethod(*b.target, b.method)) {
      LogWarning("EventTrigger on '{}': no method '{}' on its target", gameObject()->name(), b.method);
    }
  }
  // Entries added by a callback first run at the next event.
  const std::size_t count = triggers.size();
  for (std::size_t i = 0; i < count && i < triggers.size(); ++i) {
    if (triggers[i].eventID != type) continue;
    // A copy: a callback may add entries, which can move the list.
    const Event<PointerEventData&> callback = triggers[i].callback;
    callback.Invoke(e);
  }
}

}  // namespace engine
