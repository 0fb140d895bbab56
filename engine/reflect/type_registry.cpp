/*
 * Keeps the list of registered component types and answers lookups by name or by C++ type. By-name
 * calls start from a component's dynamic type, find the method in its TypeInfo and invoke it.
 * Component references in scene data are resolved by FindComponent, which combines the type lookup
 * with the caller's own test.
 */
#include "engine/reflect/type_registry.h"

#include "engine/core/game_object.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  for (const auto& f : fields) {
    // The first match wins, so a name declared twice resolves to the earlier declaration.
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
  // Built on first use, so registrations run by static initialisers in other source files find it
  // ready whatever their order.
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
  // Each TypeInfo has its own allocation: the maps and the returned reference stay valid when the
  // vector grows.
  types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
  TypeInfo& added = *types_.back();
  // emplace leaves an existing key alone, which keeps the first registration in force.
  byName_.emplace(added.name, &added);
  byType_.emplace(added.type, &added);
  return added;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  const auto it = byName_.find(name);
  return it != byName_.end() ? it->second : nullptr;
}

const TypeInfo* TypeRegistry::FindFor(const Component& c) const {
  // typeid of the reference gives the dynamic type; a subclass not registered itself is not found
  // through its base.
  const auto it = byType_.find(std::type_index(typeid(c)));
  return it != byType_.end() ? it->second : nullptr;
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
  // Components added by a handler are not in this list and so are not called.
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
  // While wanted is null, accepts alone decides and the first component it passes is returned.
  const TypeInfo* wanted = typeName.empty() ? nullptr : TypeRegistry::Instance().Find(typeName);
  for (const auto& owned : object->components()) {
    Component* c = owned.get();
    // The type test first: it is cheaper than the cast `accepts` makes.
    if (wanted != nullptr && std::type_index(typeid(*c)) != wanted->type) continue;
    if (!accepts(c)) continue;
    return c;
  }
  return nullptr;
}
}  // namespace field_detail

}  // namespace engine
