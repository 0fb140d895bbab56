#include "engine/reflect/type_registry.h"

#include "engine/core/game_object.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  for (const auto& f : fields) {
    if (f.name == n) return &f;
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
  for (const auto& m : methods) {
    if (m.name == n) return &m;
  }
  return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
  types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
  return *types_.back();
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  for (const auto& t : types_) {
    if (t->name == name) return t.get();
  }
  return nullptr;
}

const TypeInfo* TypeRegistry::FindFor(const Component& c) const {
  const std::type_index type = typeid(c);
  for (const auto& t : types_) {
    if (t->type == type) return t.get();
  }
  return nullptr;
}

bool InvokeMethod(Component& component, std::string_view name, const MethodArg& arg) {
  const TypeInfo* info = TypeRegistry::Instance().FindFor(component);
  const MethodInfo* method = info != nullptr ? info->FindMethod(name) : nullptr;
  if (method == nullptr) return false;
  method->invoke(component, arg);
  return true;
}

int SendMessage(GameObject& object, std::string_view name, const MethodArg& arg) {
  // Handlers may add or remove components: call through weak handles.
  std::vector<Ref<Component>> targets;
  for (const auto& c : object.components()) targets.emplace_back(c.get());
  int called = 0;
  for (const Ref<Component>& r : targets) {
    if (Component* c = r.get(); c != nullptr && InvokeMethod(*c, name, arg)) ++called;
  }
  return called;
}

namespace field_detail {
Component* FindComponent(GameObject* object, std::string_view typeName,
                         const std::function<bool(Component*)>& accepts) {
  if (object == nullptr) return nullptr;
  const TypeInfo* wanted = typeName.empty() ? nullptr : TypeRegistry::Instance().Find(typeName);
  for (const auto& owned : object->components()) {
    Component* c = owned.get();
    if (!accepts(c)) continue;
    if (wanted != nullptr && std::type_index(typeid(*c)) != wanted->type) continue;
    return c;
  }
  return nullptr;
}
}  // namespace field_detail

}  // namespace engine
