#pragma once

// FieldTraits<V>::Read: how a scene-data JSON value becomes a field of
// type V. Numbers, booleans, text, named enumerations (by member name or
// value), vectors, colours, lists, references to objects and components
// ({"ref": "id"} with an optional "component": "Type"), assets
// ({"asset": "path"}) and plain structs that declare a static
// Reflect(StructBuilder<S>&). Reading never throws; a value of the wrong
// shape is reported as false and the field keeps its default.
//
// A trait whose values can name assets also has a static Assets(j, out)
// listing the assets that Read would load from that value, so they can be
// loaded ahead (ListAssets); a trait without one names none.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/enum_info.h"
#include "engine/reflect/json_members.h"

namespace engine {

class GameObject;
class Component;

/// A reference a field names ({"ref": id}), set once every object of the
/// file exists. A record rather than a closure: a scene names hundreds. Its
/// texts are views into the document read, which outlasts the build.
struct PendingRef {
  std::string_view id;
  std::string_view component;  ///< the component type asked for; empty for any
  void* field;                 ///< the Ref<T> the target goes into
  /// Sets the field to the object found (null when none), or to its
  /// component of the type asked for.
  void (*assign)(void* field, GameObject* target, std::string_view component);
};

/// What a read needs beyond the value: where it comes from (for error
/// messages) and how to resolve references once every object exists.
struct ReadContext {
  std::string file;    ///< the scene or template file
  std::string object;  ///< the object being read
  /// Finds an object of the same file by its id (after creation).
  std::function<GameObject*(std::string_view id)> findObject;
  /// The references read so far, resolved once all objects of the file
  /// exist (the fields they go into must stay where they are till then).
  std::vector<PendingRef> deferred;
  /// Loads an asset by type and path.
  std::function<std::shared_ptr<void>(std::type_index, std::string_view)> loadAsset;
};

/// An asset a scene value names: the type it is loaded as and its
/// content path.
struct AssetName {
  std::type_index type;
  std::string path;
};
using AssetNames = std::vector<AssetName>;

template <typename V, typename Enable = void>
struct FieldTraits;

/// Adds the assets that FieldTraits<V>::Read would load from `j` to `out`.
template <typename V>
void ListAssets(const nlohmann::json& j, AssetNames& out) {
  if constexpr (requires { FieldTraits<V>::Assets(j, out); }) FieldTraits<V>::Assets(j, out);
}

template <>
struct FieldTraits<bool> {
  static bool Read(const nlohmann::json& j, bool& out, ReadContext&) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  }
};

template <typename V>
struct FieldTraits<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
  static bool Read(const nlohmann::json& j, V& out, ReadContext&) {
    if (!j.is_number()) return false;
    if constexpr (std::is_integral_v<V>) {
      if (!j.is_number_integer()) return false;
      out = static_cast<V>(j.get<long long>());
    } else {
      out = static_cast<V>(j.get<double>());
    }
    return true;
  }
};

template <>
struct FieldTraits<std::string> {
  static bool Read(const nlohmann::json& j, std::string& out, ReadContext&) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  }
};

template <NamedEnum E>
struct FieldTraits<E> {
  static bool Read(const nlohmann::json& j, E& out, ReadContext&) {
    if (j.is_string()) {
      auto v = EnumParse<E>(j.get<std::string>());
      if (!v) return false;
      out = *v;
      return true;
    }
    if (j.is_number_integer()) {
      out = static_cast<E>(j.get<int>());
      return true;
    }
    return false;
  }
};

namespace field_detail {
// Reads 'min' to 'max' numbers into `out`; false (with `out` partly
// written) for any other value. Positions and scales are read by the
// hundred in a build.
inline bool Floats(const nlohmann::json& j, float* out, std::size_t min, std::size_t max) {
  if (!j.is_array()) return false;
  const auto& items = j.get_ref<const nlohmann::json::array_t&>();
  if (items.size() < min || items.size() > max) return false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i].is_number()) return false;
    out[i] = static_cast<float>(items[i].get<double>());
  }
  return true;
}
}  // namespace field_detail

template <>
struct FieldTraits<Vector2> {
  static bool Read(const nlohmann::json& j, Vector2& out, ReadContext&) {
    float v[2] = {0, 0};
    if (!field_detail::Floats(j, v, 2, 2)) return false;
    out = {v[0], v[1]};
    return true;
  }
};

template <>
struct FieldTraits<Vector3> {
  static bool Read(const nlohmann::json& j, Vector3& out, ReadContext&) {
    float v[3] = {0, 0, 0};
    if (!field_detail::Floats(j, v, 2, 3)) return false;
    out = {v[0], v[1], v[2]};
    return true;
  }
};

template <>
struct FieldTraits<Color> {
  static bool Read(const nlohmann::json& j, Color& out, ReadContext&) {
    float v[4] = {1, 1, 1, 1};
    if (!field_detail::Floats(j, v, 3, 4)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
};

template <>
struct FieldTraits<Rect> {
  static bool Read(const nlohmann::json& j, Rect& out, ReadContext&) {
    float v[4] = {0, 0, 0, 0};
    if (!field_detail::Floats(j, v, 4, 4)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
};

template <typename V>
struct FieldTraits<std::vector<V>> {
  static bool Read(const nlohmann::json& j, std::vector<V>& out, ReadContext& ctx) {
    if (!j.is_array()) return false;
    out.clear();
    out.resize(j.size());
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i) ok = FieldTraits<V>::Read(j[i], out[i], ctx) && ok;
    return ok;
  }
  static void Assets(const nlohmann::json& j, AssetNames& out) {
    if (!j.is_array()) return;
    for (const auto& e : j) ListAssets<V>(e, out);
  }
};

namespace field_detail {
/// Resolves {"ref": id, "component": type} after creation (implemented with
/// the component registry).
Component* FindComponent(GameObject* object, std::string_view typeName,
                         const std::function<bool(Component*)>& accepts);
}  // namespace field_detail

template <typename T>
struct FieldTraits<Ref<T>> {
  static bool Read(const nlohmann::json& j, Ref<T>& out, ReadContext& ctx) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    if (!j.is_object()) return false;
    const auto id = j.find("ref");
    if (id == j.end() || !id->is_string()) return false;
    const auto type = j.find("component");
    ctx.deferred.push_back(PendingRef{id->template get_ref<const std::string&>(),
                                      type != j.end() && type->is_string()
                                          ? std::string_view(type->template get_ref<const std::string&>())
                                          : std::string_view(),
                                      &out, &Assign});
    return true;
  }

 private:
  static void Assign(void* field, GameObject* go, std::string_view type) {
    Ref<T>& out = *static_cast<Ref<T>*>(field);
    if constexpr (std::is_same_v<T, GameObject>) {
      out = go;
    } else {
      Component* c = field_detail::FindComponent(
          go, type, [](Component* candidate) { return dynamic_cast<T*>(candidate) != nullptr; });
      out = dynamic_cast<T*>(c);
    }
  }
};

template <typename A>
struct FieldTraits<std::shared_ptr<A>> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<A>& out, ReadContext& ctx) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    const std::string* path = NamedAsset(j);
    if (path == nullptr || !ctx.loadAsset) return false;
    out = std::static_pointer_cast<A>(ctx.loadAsset(typeid(A), *path));
    return out != nullptr;
  }
  static void Assets(const nlohmann::json& j, AssetNames& out) {
    if (const std::string* path = NamedAsset(j)) out.push_back({typeid(A), *path});
  }

 private:
  // The content path of {"asset": path}; null for any other value.
  static const std::string* NamedAsset(const nlohmann::json& j) {
    if (!j.is_object()) return nullptr;
    const auto it = j.find("asset");
    return it != j.end() && it->is_string() ? &it->template get_ref<const std::string&>() : nullptr;
  }
};

/// Declares the fields of a plain struct read from scene data.
template <typename S>
class StructBuilder {
 public:
  template <typename V>
  StructBuilder& Field(std::string name, V S::*member, std::string /*description*/ = {}) {
    // After the fields of the same name, so those keep declaration order.
    const auto at = std::upper_bound(byName_.begin(), byName_.end(), std::string_view(name), ByName{fields_});
    byName_.insert(at, fields_.size());
    fields_.push_back({std::move(name),
                       [member](S& s, const nlohmann::json& j, ReadContext& ctx) {
                         return FieldTraits<V>::Read(j, s.*member, ctx);
                       },
                       &ListAssets<V>});
    return *this;
  }
  struct Entry {
    std::string name;
    std::function<bool(S&, const nlohmann::json&, ReadContext&)> read;
    void (*assets)(const nlohmann::json&, AssetNames&);  ///< what `read` would load
  };
  const std::vector<Entry>& fields() const { return fields_; }

  /// Calls `visit` with each field declared under `name`, in declaration
  /// order; false when there is none. A struct's fields are matched to the
  /// keys of every value read, dozens of times in a scene.
  template <typename Visit>
  bool ForEachNamed(std::string_view name, Visit&& visit) const {
    // One search for the first; names are seldom shared, so the rest are
    // found by stepping on rather than by a second search.
    const auto first = std::lower_bound(byName_.begin(), byName_.end(), name, ByName{fields_});
    auto it = first;
    for (; it != byName_.end() && fields_[*it].name == name; ++it) visit(fields_[*it]);
    return it != first;
  }

 private:
  // Shorter names first, then by their bytes: the lengths alone settle most
  // comparisons, with no look at the characters.
  static bool Before(std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  }
  struct ByName {
    const std::vector<Entry>& fields;
    bool operator()(std::size_t field, std::string_view name) const {
      return Before(fields[field].name, name);
    }
    bool operator()(std::string_view name, std::size_t field) const {
      return Before(name, fields[field].name);
    }
  };

  std::vector<Entry> fields_;
  std::vector<std::size_t> byName_;  // indices into fields_, ordered by Before
};

template <typename S>
concept ReflectableStruct = requires(StructBuilder<S>& b) {
  S::Reflect(b);
};

template <ReflectableStruct S>
struct FieldTraits<S> {
  static bool Read(const nlohmann::json& j, S& out, ReadContext& ctx) {
    if (!j.is_object()) return false;
    bool ok = true;
    ForEachMember(j, [&](const std::string& name, const nlohmann::json& value) {
      const bool known =
          Builder().ForEachNamed(name, [&](const auto& field) { ok = field.read(out, value, ctx) && ok; });
      ok = ok && known;
    });
    return ok;
  }
  static void Assets(const nlohmann::json& j, AssetNames& out) {
    ForEachMember(j, [&](const std::string& name, const nlohmann::json& value) {
      Builder().ForEachNamed(name, [&](const auto& field) { field.assets(value, out); });
    });
  }

 private:
  // Thread-safe first use: the assets may be listed off the frame thread.
  static const StructBuilder<S>& Builder() {
    static const StructBuilder<S> builder = [] {
      StructBuilder<S> b;
      S::Reflect(b);
      return b;
    }();
    return builder;
  }
};

}  // namespace engine
