#pragma once

// Typed reads of untrusted JSON members for the skeleton and animator
// loaders: each read checks the shape and records the first error with the
// path of the member, so loaders stay linear and never throw.

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class JsonReader {
 public:
  using Json = nlohmann::ordered_json;

  explicit JsonReader(std::string_view source) : source_(source) {}

  bool ok() const { return error_.empty(); }
  /// "<source>: <message>" of the first failure.
  const std::string& error() const { return error_; }
  void Fail(const std::string& message) {
    if (error_.empty()) error_ = source_ + ": " + message;
  }

  /// A finite number member; `fallback` when absent.
  float Number(const Json& obj, const char* key, float fallback, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number()) {
      Fail(where + ": '" + key + "' must be a number");
      return fallback;
    }
    const double v = it->get<double>();
    if (!std::isfinite(v) || std::fabs(v) > 1e9) {
      Fail(where + ": '" + key + "' is out of range");
      return fallback;
    }
    return static_cast<float>(v);
  }
  /// An integer member; `fallback` when absent.
  int Integer(const Json& obj, const char* key, int fallback, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number_integer() || it->get<long long>() > 1000000000LL ||
        it->get<long long>() < -1000000000LL) {
      Fail(where + ": '" + key + "' must be an integer");
      return fallback;
    }
    return static_cast<int>(it->get<long long>());
  }
  std::string Text(const Json& obj, const char* key, const std::string& fallback, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return fallback;
    if (!it->is_string()) {
      Fail(where + ": '" + key + "' must be a string");
      return fallback;
    }
    return it->get<std::string>();
  }
  bool Bool(const Json& obj, const char* key, bool fallback, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_boolean()) {
      Fail(where + ": '" + key + "' must be true or false");
      return fallback;
    }
    return it->get<bool>();
  }
  /// A colour given as [r, g, b] or [r, g, b, a], channels 0 to 1.
  Color ColorValue(const Json& obj, const char* key, Color fallback, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    float c[4] = {1, 1, 1, 1};
    if (!it->is_array() || it->size() < 3 || it->size() > 4) {
      Fail(where + ": '" + key + "' must be [r, g, b] or [r, g, b, a]");
      return fallback;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
      const Json& ch = (*it)[i];
      if (!ch.is_number() || !std::isfinite(ch.get<double>())) {
        Fail(where + ": '" + key + "' must hold numbers");
        return fallback;
      }
      c[i] = Clamp01(static_cast<float>(ch.get<double>()));
    }
    return {c[0], c[1], c[2], c[3]};
  }
  /// An object member (or null when absent or of the wrong shape, which is
  /// an error unless `optional` and absent).
  const Json* Object(const Json& obj, const char* key, bool optional, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) {
      if (!optional) Fail(where + ": '" + key + "' is missing");
      return nullptr;
    }
    if (!it->is_object()) {
      Fail(where + ": '" + key + "' must be an object");
      return nullptr;
    }
    return &*it;
  }
  const Json* Array(const Json& obj, const char* key, bool optional, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) {
      if (!optional) Fail(where + ": '" + key + "' is missing");
      return nullptr;
    }
    if (!it->is_array()) {
      Fail(where + ": '" + key + "' must be an array");
      return nullptr;
    }
    return &*it;
  }

 private:
  std::string source_;
  std::string error_;
};

}  // namespace engine
