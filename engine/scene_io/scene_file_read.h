#pragma once

// SceneFileRead: a scene file read and parsed on a worker thread. A load
// starts one when it is asked for and takes the result at the frame's load
// step, waiting there only for what is left, so reading and parsing overlap
// the rest of the asking frame. The worker touches nothing of the engine
// and logs nothing; the frame thread reports what went wrong.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <future>
#include <memory>

namespace engine {

class SceneFileRead {
 public:
  explicit SceneFileRead(std::filesystem::path file);
  ~SceneFileRead();
  SceneFileRead(const SceneFileRead&) = delete;
  SceneFileRead& operator=(const SceneFileRead&) = delete;

  const std::filesystem::path& file() const { return file_; }
  /// Waits for the worker. Null when the file could not be read; a
  /// discarded document when it does not parse.
  std::shared_ptr<const nlohmann::json> Take();

 private:
  std::filesystem::path file_;
  std::future<std::shared_ptr<const nlohmann::json>> result_;
};

}  // namespace engine
