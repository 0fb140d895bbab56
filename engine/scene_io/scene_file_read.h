#pragma once

// SceneFileRead: a scene file read and parsed on the engine's file worker,
// which then loads ahead the assets its components' fields name, through the
// loaders safe off the frame thread, and reads the files of those the
// frame thread makes from their bytes. A load starts one when it is asked
// for and takes the result at the frame's load step, waiting there only
// for what is left, so the work overlaps the rest of the asking frame.
// The worker touches nothing of the engine and logs nothing; the frame
// thread reports what went wrong, and loads itself whatever the worker
// could not. The document is freed through the releaser once the last
// object built from it is gone.

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <vector>

#include "engine/storage/resources.h"

namespace engine {

class BackgroundRelease;
class WorkerThread;

/// What a scene read gives the load step.
struct SceneFileContents {
  /// Null when the file could not be read; a discarded document when it
  /// does not parse.
  std::shared_ptr<const nlohmann::json> document;
  /// The scene's assets the worker loaded, and the files it read, for
  /// Resources::Adopt.
  PrefetchedAssets assets;
};

class SceneFileRead {
 public:
  /// Queues the read on `worker`.
  SceneFileRead(std::filesystem::path file, AssetPrefetcher prefetcher,
                std::shared_ptr<BackgroundRelease> releaser, WorkerThread& worker);
  ~SceneFileRead();
  SceneFileRead(const SceneFileRead&) = delete;
  SceneFileRead& operator=(const SceneFileRead&) = delete;

  const std::filesystem::path& file() const { return file_; }
  /// Blocks until the worker is done, without taking its result.
  void Wait() const;
  /// Whether the worker is done by `until` (Take would not wait then),
  /// waiting for it until then at most; false once taken.
  bool DoneBy(std::chrono::steady_clock::time_point until) const;
  /// Waits for the worker and takes its result (once).
  SceneFileContents Take();

 private:
  std::filesystem::path file_;
  std::future<SceneFileContents> result_;
};

/// The assets a scene document's components name, in document order.
AssetNames SceneAssetNames(const nlohmann::json& document);
/// The same for one object and its children (a template's root).
AssetNames ObjectAssetNames(const nlohmann::json& object);

}  // namespace engine
