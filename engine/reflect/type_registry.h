#pragma once

// The registry of component types: how scene data creates a component by
// type name, sets its fields by name and calls its methods by name (button
// handlers, animator clip events). Each component declares its fields once,
// beside its class, in a static Reflect function:
//
//   class CircleMenu : public engine::Component, public engine::IUpdate {
//    public:
//     float p_Speed = 90.0f;  ///< turn speed, degrees per second
//     void OnClick();
//     static void Reflect(engine::TypeBuilder<CircleMenu>& t) {
//       t.Field("p_Speed", &CircleMenu::p_Speed, "turn speed, degrees per second")
//        .Method("OnClick", &CircleMenu::OnClick);
//     }
//   };
//   PIMBLE_REGISTER_COMPONENT(CircleMenu);   // in circle_menu.cpp

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/string_map.h"
#include "engine/reflect/field_traits.h"

namespace engine {

class GameObject;

/// The argument a by-name call carries (none for most handlers).
using MethodArg = std::variant<std::monostate, bool, int, float, std::string>;

struct FieldInfo {
  std::string name;         ///< as written in scene data
  std::string description;  ///< one line: meaning, unit
  std::function<bool(Component&, const nlohmann::json&, ReadContext&)> read;
  /// The assets `read` would load from a value (made from the same field
  /// type, so the two agree).
  void (*assets)(const nlohmann::json&, AssetNames&) = nullptr;
};

struct MethodInfo {
  std::string name;  ///< as written in scene data
  std::function<void(Component&, const MethodArg&)> invoke;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  bool isTransform = false;  ///< replaces the object's transform instead of adding

  const FieldInfo* FindField(std::string_view n) const;
  const MethodInfo* FindMethod(std::string_view n) const;
};

class TypeRegistry {
 public:
  static TypeRegistry& Instance();
  /// Registers a type; a second type of the same name or C++ type is kept
  /// in the list but not found in the first one's stead.
  TypeInfo& Add(TypeInfo info);
  const TypeInfo* Find(std::string_view name) const;
  /// The registered type of this exact dynamic type, or null.
  const TypeInfo* FindFor(const Component& c) const;
  const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
  // Scene loads look a type up per component: by name and by C++ type.
  StringMap<const TypeInfo*> byName_;
  std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <typename V, typename Owner>
  TypeBuilder& Field(std::string name, V Owner::*member, std::string description = {}) {
    static_assert(std::is_base_of_v<Owner, T>);
    info_.fields.push_back({std::move(name), std::move(description),
                            [member](Component& c, const nlohmann::json& j, ReadContext& ctx) {
                              return FieldTraits<V>::Read(j, static_cast<T&>(c).*member, ctx);
                            },
                            &ListAssets<V>});
    return *this;
  }
  template <typename Owner>
  TypeBuilder& Method(std::string name, void (Owner::*fn)()) {
    info_.methods.push_back(
        {std::move(name), [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  template <typename Owner, typename A>
  TypeBuilder& Method(std::string name, void (Owner::*fn)(A)) {
    using Arg = std::decay_t<A>;
    info_.methods.push_back({std::move(name), [fn](Component& c, const MethodArg& arg) {
                               (static_cast<T&>(c).*fn)(ConvertArg<Arg>(arg));
                             }});
    return *this;
  }
  /// Takes over a base class's fields and methods.
  template <typename B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    // The base's accessors cast to B, which every T is.
    TypeBuilder<B> base(info_);
    B::Reflect(base);
    return *this;
  }

 private:
  template <typename Arg>
  static Arg ConvertArg(const MethodArg& arg) {
    if constexpr (std::is_same_v<Arg, std::string>) {
      if (auto* s = std::get_if<std::string>(&arg)) return *s;
      return {};
    } else {
      if (auto* i = std::get_if<int>(&arg)) return static_cast<Arg>(*i);
      if (auto* f = std::get_if<float>(&arg)) return static_cast<Arg>(*f);
      if (auto* b = std::get_if<bool>(&arg)) return static_cast<Arg>(*b);
      return Arg{};
    }
  }
  TypeInfo& info_;
};

template <typename T>
concept Reflectable = requires(TypeBuilder<T>& b) {
  T::Reflect(b);
};

template <typename T>
bool RegisterComponent(std::string name, bool isTransform = false) {
  TypeInfo info;
  info.name = std::move(name);
  info.type = typeid(T);
  info.isTransform = isTransform;
  info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  TypeInfo& stored = TypeRegistry::Instance().Add(std::move(info));
  if constexpr (Reflectable<T>) {
    TypeBuilder<T> builder(stored);
    T::Reflect(builder);
  }
  return true;
}

/// Calls the method of that name on the component; false when it has none.
bool InvokeMethod(Component& component, std::string_view name, const MethodArg& arg = {});
/// Calls the method on every component of the object that has it, in
/// component order; returns how many did.
int SendMessage(GameObject& object, std::string_view name, const MethodArg& arg = {});

}  // namespace engine

#define PIMBLE_REGISTER_COMPONENT(Type) \
  [[maybe_unused]] static const bool kPimbleRegistered_##Type = ::engine::RegisterComponent<Type>(#Type)
