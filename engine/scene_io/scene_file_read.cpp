#include "engine/scene_io/scene_file_read.h"

#include <nlohmann/json.hpp>

#include "engine/storage/file_io.h"

namespace engine {

SceneFileRead::SceneFileRead(std::filesystem::path file)
    : file_(std::move(file)),
      result_(std::async(std::launch::async, [path = file_]() -> std::shared_ptr<const nlohmann::json> {
        const auto text = ReadWholeFile(path);
        if (!text) return nullptr;
        return std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text, nullptr, false));
      })) {}

// A read nobody takes (a load replaced in the same frame) is waited for
// here, so no worker outlives the engine.
SceneFileRead::~SceneFileRead() = default;

std::shared_ptr<const nlohmann::json> SceneFileRead::Take() {
  try {
    return result_.valid() ? result_.get() : nullptr;
  } catch (const std::exception&) {
    return nullptr;  // out of memory on the worker: as unreadable
  }
}

}  // namespace engine
