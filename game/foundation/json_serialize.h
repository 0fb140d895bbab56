#pragma once

// JSONSerialize: maps JSON text to plain records and back. A record lists
// its fields in a static descriptor, the counterpart of attributes placed on
// fields:
//
//   struct Tint : game::JSONClass {
//     engine::Color colour;
//     int count = 0;
//     std::vector<Tint> children;
//     static const game::JSONDescriptor<Tint>& Descriptor() {
//       static const game::JSONDescriptor<Tint> d{game::Item("colour", &Tint::colour),
//                                                 game::Item("count", &Tint::count),
//                                                 game::List("children", &Tint::children)};
//       return d;
//     }
//   };
//
// Item values travel as JSON strings (colours and vectors as comma-separated
// numbers); nested records as objects, lists as arrays of objects. Number
// texts ignore the locale. Nothing here throws: unreadable text yields no
// record and an unreadable value leaves its field as it was.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/reflect/enum_info.h"
#include "game/foundation/number_text.h"

namespace game {

/// The kind of a field: `None` and `AttrObject` (a nested record) share the
/// value 0.
enum class AttrEnum : int { None = 0, AttrObject = 0, AttrItem = 1, AttrArray = 2 };

/// Base of serializable records; `Dispose` does nothing.
class JSONClass {
 public:
  virtual ~JSONClass() = default;
  virtual void Dispose() {}
};

/// One field of a record type: its JSON key, its kind, and how it is read
/// from and written to a JSON object.
template <typename R>
struct JSONAttribute {
  std::string data;  ///< the JSON key, also the field's name
  AttrEnum attrType = AttrEnum::None;
  std::function<void(const nlohmann::json& object, R& record)> read;
  std::function<void(const R& record, nlohmann::json& object)> write;
};

template <typename R>
using JSONDescriptor = std::vector<JSONAttribute<R>>;

/// A record type: default-constructible with a static `Descriptor()`.
template <typename R>
concept JSONRecord = std::is_default_constructible_v<R> && requires {
  { R::Descriptor() } -> std::convertible_to<const JSONDescriptor<R>&>;
};

namespace json_detail {

/// Texts of the item value types.
std::string ColorText(const engine::Color& colour);
std::string VectorText(const float* values, std::size_t count);

bool ReadInt(const nlohmann::json& object, const std::string& key, int& out);
bool ReadFloat(const nlohmann::json& object, const std::string& key, float& out);
bool ReadFlag(const nlohmann::json& object, const std::string& key);
const std::string* StringUnder(const nlohmann::json& object, const std::string& key);
/// The same, but none for an empty string (an empty colour or vector text
/// leaves its field).
const std::string* NonEmptyStringUnder(const nlohmann::json& object, const std::string& key);
const nlohmann::json* Under(const nlohmann::json& object, const std::string& key,
                            nlohmann::json::value_t type);

/// Parses text as a JSON object; none for invalid text, another kind of
/// value, or nesting deeper than kMaxDepth.
std::optional<nlohmann::json> ParseObject(std::string_view text);
inline constexpr int kMaxDepth = 64;

}  // namespace json_detail

class JSONSerialize {
 public:
  /// Whether the whole text is hexadecimal digits (at least one).
  static bool OnlyHexInString(std::string_view text);
  /// Exactly six digits (red, green, blue; alpha 255) or eight (with alpha),
  /// each pair divided by 255; none for any other text.
  static std::optional<engine::Color> HexToColor(std::string_view text);
  /// Two hexadecimal digits per channel, alpha last ("RRGGBBAA").
  static std::string ColorToHex(const engine::Color& colour);
  /// `count` comma-separated numbers; a missing or unreadable part reads 0.
  static std::vector<float> SetVector(std::string_view text, std::size_t count);
  /// A colour from six or eight hexadecimal digits or four numbers in 0..255.
  static std::optional<engine::Color> ReadColor(std::string_view text);
  /// Both given and the text parses as a JSON object.
  static bool CheckParameters(std::string_view json, std::string_view key);
  /// Runs that check; always answers none.
  static std::optional<std::string> GetJsonFile(std::string_view json, std::string_view key);

  /// A record filled from the JSON object in the text; none for text that
  /// is empty, invalid, not an object or nested too deep.
  template <JSONRecord R>
  static std::optional<R> Deserialize(std::string_view json) {
    auto object = json_detail::ParseObject(json);
    if (!object) return std::nullopt;
    return FromObject<R>(*object);
  }

  /// Fills the JSON object from the record.
  template <JSONRecord R>
  static void Serialize(const R& record, nlohmann::json& object) {
    if (!object.is_object()) object = nlohmann::json::object();
    for (const auto& attribute : R::Descriptor()) attribute.write(record, object);
  }
  /// Writes the record's JSON text to the stream; false when it fails.
  template <JSONRecord R>
  static bool Serialize(std::ostream& writer, const R& record) {
    writer << Text(record);
    return static_cast<bool>(writer);
  }
  /// Writes the record's JSON text to the file, replacing it whole or not at
  /// all; false (and a warning) when it cannot be written.
  template <JSONRecord R>
  static bool Serialize(const std::filesystem::path& path, const R& record) {
    return WriteText(path, Text(record));
  }

  template <JSONRecord R>
  static R FromObject(const nlohmann::json& object) {
    R record;
    for (const auto& attribute : R::Descriptor()) attribute.read(object, record);
    return record;
  }

  /// Fills `target` with one record per object of the array; elements that
  /// are not objects give a default record.
  template <JSONRecord R>
  static void SetJSONArray(const nlohmann::json& array, std::vector<R>& target) {
    target.clear();
    target.reserve(array.size());
    for (const auto& element : array) {
      target.push_back(element.is_object() ? FromObject<R>(element) : R{});
    }
  }

  /// Reads one item value under the key; leaves the field when it cannot be
  /// found or read (a flag reads false when absent).
  template <typename T>
  static void SetJSONItem(const nlohmann::json& object, const std::string& key, T& field);

  template <JSONRecord R>
  static std::string Text(const R& record) {
    nlohmann::json object = nlohmann::json::object();
    Serialize(record, object);
    return object.dump();
  }

  /// The text form of an item value.
  template <typename T>
  static std::string ItemText(const T& value);

 private:
  static bool WriteText(const std::filesystem::path& path, const std::string& text);
};

template <typename T>
void JSONSerialize::SetJSONItem(const nlohmann::json& object, const std::string& key, T& field) {
  using json_detail::NonEmptyStringUnder;
  using json_detail::StringUnder;
  if constexpr (std::is_same_v<T, bool>) {
    field = json_detail::ReadFlag(object, key);
  } else if constexpr (std::is_same_v<T, int>) {
    json_detail::ReadInt(object, key, field);
  } else if constexpr (std::is_same_v<T, float>) {
    json_detail::ReadFloat(object, key, field);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (const std::string* text = StringUnder(object, key)) field = *text;
  } else if constexpr (engine::NamedEnum<T>) {
    if (const std::string* text = StringUnder(object, key)) {
      if (auto value = engine::EnumParse<T>(*text)) field = *value;
    }
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    if (const std::string* text = NonEmptyStringUnder(object, key)) {
      if (auto colour = ReadColor(*text)) field = *colour;
    }
  } else if constexpr (std::is_same_v<T, engine::Vector2>) {
    if (const std::string* text = NonEmptyStringUnder(object, key)) {
      const auto v = SetVector(*text, 2);
      field = {v[0], v[1]};
    }
  } else if constexpr (std::is_same_v<T, engine::Vector3>) {
    if (const std::string* text = NonEmptyStringUnder(object, key)) {
      const auto v = SetVector(*text, 3);
      field = {v[0], v[1], v[2]};
    }
  } else if constexpr (std::is_same_v<T, engine::Vector4>) {
    if (const std::string* text = NonEmptyStringUnder(object, key)) {
      const auto v = SetVector(*text, 4);
      field = {v[0], v[1], v[2], v[3]};
    }
  } else {
    static_assert(sizeof(T) == 0, "no JSON item form for this type");
  }
}

template <typename T>
std::string JSONSerialize::ItemText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
    return DecimalText(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (engine::NamedEnum<T>) {
    return std::string(engine::EnumName(value));
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    return json_detail::ColorText(value);
  } else if constexpr (std::is_same_v<T, engine::Vector2>) {
    const float v[] = {value.x, value.y};
    return json_detail::VectorText(v, 2);
  } else if constexpr (std::is_same_v<T, engine::Vector3>) {
    const float v[] = {value.x, value.y, value.z};
    return json_detail::VectorText(v, 3);
  } else if constexpr (std::is_same_v<T, engine::Vector4>) {
    const float v[] = {value.x, value.y, value.z, value.w};
    return json_detail::VectorText(v, 4);
  } else {
    static_assert(sizeof(T) == 0, "no JSON item form for this type");
  }
}

/// A single value written as a JSON string (`AttrItem`).
template <typename R, typename T>
JSONAttribute<R> Item(std::string key, T R::*field) {
  JSONAttribute<R> a{key, AttrEnum::AttrItem, {}, {}};
  a.read = [key, field](const nlohmann::json& object, R& record) {
    JSONSerialize::SetJSONItem(object, key, record.*field);
  };
  a.write = [key, field](const R& record, nlohmann::json& object) {
    object[key] = JSONSerialize::ItemText(record.*field);
  };
  return a;
}

/// A nested record written as a JSON object (`None`).
template <typename R, JSONRecord T>
JSONAttribute<R> Node(std::string key, T R::*field) {
  JSONAttribute<R> a{key, AttrEnum::None, {}, {}};
  a.read = [key, field](const nlohmann::json& object, R& record) {
    if (const auto* node = json_detail::Under(object, key, nlohmann::json::value_t::object)) {
      record.*field = JSONSerialize::FromObject<T>(*node);
    }
  };
  a.write = [key, field](const R& record, nlohmann::json& object) {
    nlohmann::json node = nlohmann::json::object();
    JSONSerialize::Serialize(record.*field, node);
    object[key] = std::move(node);
  };
  return a;
}

/// A list of records written as a JSON array of objects (`AttrArray`).
template <typename R, JSONRecord T>
JSONAttribute<R> List(std::string key, std::vector<T> R::*field) {
  JSONAttribute<R> a{key, AttrEnum::AttrArray, {}, {}};
  a.read = [key, field](const nlohmann::json& object, R& record) {
    if (const auto* array = json_detail::Under(object, key, nlohmann::json::value_t::array)) {
      JSONSerialize::SetJSONArray(*array, record.*field);
    }
  };
  a.write = [key, field](const R& record, nlohmann::json& object) {
    nlohmann::json array = nlohmann::json::array();
    for (const T& element : record.*field) {
      nlohmann::json node = nlohmann::json::object();
      JSONSerialize::Serialize(element, node);
      array.push_back(std::move(node));
    }
    object[key] = std::move(array);
  };
  return a;
}

/// The fields a record inherits from its base record type `B`.
template <JSONRecord B, typename R>
requires std::is_base_of_v<B, R> JSONDescriptor<R> Base() {
  JSONDescriptor<R> out;
  for (const auto& inherited : B::Descriptor()) {
    out.push_back({inherited.data, inherited.attrType,
                   [read = inherited.read](const nlohmann::json& object, R& record) {
                     read(object, static_cast<B&>(record));
                   },
                   [write = inherited.write](const R& record, nlohmann::json& object) {
                     write(static_cast<const B&>(record), object);
                   }});
  }
  return out;
}

/// A descriptor from groups of attributes (inherited ones first, usually).
template <typename R>
JSONDescriptor<R> Fields(std::initializer_list<JSONDescriptor<R>> groups) {
  JSONDescriptor<R> out;
  for (const auto& group : groups) out.insert(out.end(), group.begin(), group.end());
  return out;
}

}  // namespace game
