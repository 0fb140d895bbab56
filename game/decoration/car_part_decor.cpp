/*
 * Converts one part between its fields and a JSON object, with position and scale as nested x/y
 * pairs. Writing emits the fields as they are; reading limits the sorting order and drops an image
 * path of the wrong form, so a part read from a damaged file can still be used.
 */
#include "game/decoration/car_part_decor.h"

#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/asset_bundle_name.h"
#include "game/decoration/snap_shot_json_reader.h"
#include "game/decoration/snap_shot_json_writer.h"

namespace game {
namespace {

void SavePair(std::string& out, const PositionDecor& pair) {
  out += '{';
  WriteJsonKey(out, "x");
  WriteJsonFloat(out, pair.X);
  out += ',';
  WriteJsonKey(out, "y");
  WriteJsonFloat(out, pair.Y);
  out += '}';
}

PositionDecor ReadPair(const nlohmann::json& object, std::string_view key) {
  // A missing or non-object pair yields a default PositionDecor, and the rest of the part is still
  // read.
  const auto it = object.find(key);
  if (it == object.end() || !it->is_object()) return {};
  return {ReadJsonFloat(*it, "x"), ReadJsonFloat(*it, "y")};
}

// The path names a bundle folder and an image inside it, nothing else: it
// comes back from a writable file and is later resolved under the bundles.
bool IsBundleImagePath(std::string_view path) {
  // "A/b" has the one separator needed; "b" and "A/b/c" are refused whatever characters they use.
  return std::count(path.begin(), path.end(), '/') == 1 && engine::IsValidBundleName(path);
}

}  // namespace

void CarPartDecor::SaveJson(std::string& out) const {
  out += '{';
  WriteJsonKey(out, "PositionPartCar");
  SavePair(out, Position);
  out += ',';
  WriteJsonKey(out, "ScalePartCar");
  SavePair(out, Scale);
  out += ',';
  WriteJsonKey(out, "SortingLayerName");
  WriteJsonString(out, SortingLayerName);
  out += ',';
  WriteJsonKey(out, "SortingLayer");
  // The sorting order is stored as a JSON string, so 5 is written as "5"; it is formatted into a
  // temporary first and then quoted. The reader has to accept that form.
  std::string order;
  WriteJsonInt(order, SortingLayer);
  WriteJsonString(out, order);
  out += ',';
  WriteJsonKey(out, "PathMainBinary");
  WriteJsonString(out, PathMainBinary);
  out += '}';
}

void CarPartDecor::ReadJson(const nlohmann::json& object) {
  Position = ReadPair(object, "PositionPartCar");
  Scale = ReadPair(object, "ScalePartCar");
  SortingLayerName = ReadJsonText(object, "SortingLayerName");
  // An order of 40000 in the file becomes 32767, and -40000 becomes -32768.
  SortingLayer = std::clamp(ReadJsonInt(object, "SortingLayer"), kMinSortingOrder, kMaxSortingOrder);
  PathMainBinary = ReadJsonText(object, "PathMainBinary");
  // An empty path is the normal form of a part with no image, so it passes without a warning.
  if (!PathMainBinary.empty() && !IsBundleImagePath(PathMainBinary)) {
    engine::LogWarning("Snapshot: refused part image path; the part shows no image");
    // Only the path is cleared; the part keeps its position, scale and order.
    PathMainBinary.clear();
  }
}

}  // namespace game
