#include "engine/scene_io/scene_file_read.h"

#include <nlohmann/json.hpp>

#include "engine/core/background_release.h"
#include "engine/core/worker_thread.h"
#include "engine/reflect/json_members.h"
#include "engine/reflect/type_registry.h"
#include "engine/storage/file_io.h"

namespace engine {
namespace {

// The registry is only read here, from the worker as well: component types
// register while the program starts, before any scene is loaded.
void ListComponentAssets(const nlohmann::json& component, AssetNames& out) {
  if (!component.is_object()) return;
  const auto type = component.find("type");
  const auto fields = component.find("fields");
  if (type == component.end() || !type->is_string() || fields == component.end() || !fields->is_object())
    return;
  const TypeInfo* info = TypeRegistry::Instance().Find(type->get_ref<const std::string&>());
  if (info == nullptr || info->isTransform) return;
  ForEachMember(*fields, [&](const std::string& name, const nlohmann::json& value) {
    const FieldInfo* field = info->FindField(name);
    if (field != nullptr && field->assets != nullptr) field->assets(value, out);
  });
}

void ListObjectAssets(const nlohmann::json& object, AssetNames& out) {
  if (!object.is_object()) return;
  if (const auto cs = object.find("components"); cs != object.end() && cs->is_array()) {
    for (const auto& c : *cs) ListComponentAssets(c, out);
  }
  if (const auto children = object.find("children"); children != object.end() && children->is_array()) {
    for (const auto& child : *children) ListObjectAssets(child, out);
  }
}

SceneFileContents ReadScene(const std::filesystem::path& file, const AssetPrefetcher& prefetcher,
                            std::shared_ptr<BackgroundRelease> releaser) {
  SceneFileContents contents;
  const auto text = ReadWholeFile(file);
  if (!text) return contents;
  auto document = ReleasedInBackground(nlohmann::json::parse(*text, nullptr, false), std::move(releaser));
  contents.document = document;
  try {
    contents.assets = prefetcher.Load(SceneAssetNames(*document));
  } catch (const std::exception&) {
    contents.assets = {};  // out of memory: the build loads them instead
  }
  return contents;
}

}  // namespace

AssetNames SceneAssetNames(const nlohmann::json& document) {
  AssetNames names;
  if (const auto objects = document.find("objects"); objects != document.end() && objects->is_array()) {
    for (const auto& object : *objects) ListObjectAssets(object, names);
  }
  return names;
}

AssetNames ObjectAssetNames(const nlohmann::json& object) {
  AssetNames names;
  ListObjectAssets(object, names);
  return names;
}

SceneFileRead::SceneFileRead(std::filesystem::path file, AssetPrefetcher prefetcher,
                             std::shared_ptr<BackgroundRelease> releaser, WorkerThread& worker)
    : file_(std::move(file)),
      result_(
          RunOn(worker, [path = file_, prefetcher = std::move(prefetcher), releaser = std::move(releaser)] {
            return ReadScene(path, prefetcher, releaser);
          })) {}

// A read nobody takes (a load replaced in the same frame) is waited for and
// taken here, so what it loaded is freed on this thread like a taken read.
SceneFileRead::~SceneFileRead() {
  if (result_.valid()) Take();
}

void SceneFileRead::Wait() const {
  if (result_.valid()) result_.wait();
}

bool SceneFileRead::DoneBy(std::chrono::steady_clock::time_point until) const {
  return result_.valid() && result_.wait_until(until) == std::future_status::ready;
}

SceneFileContents SceneFileRead::Take() {
  try {
    return result_.valid() ? result_.get() : SceneFileContents{};
  } catch (const std::exception&) {
    return {};  // out of memory on the worker: as unreadable
  }
}

}  // namespace engine
