// Scene files: parse arbitrary text and build it as a scene on a running
// engine, then run a frame and clear the scene again.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene_io/scene_builder.h"

namespace {
std::unique_ptr<engine::Engine> g_engine;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log_detail::Logger().set_level(spdlog::level::off);  // bad scenes log errors by design
  const auto content = std::filesystem::temp_directory_path() / "pimble-scene-fuzz";
  std::filesystem::create_directories(content / "scenes");
  std::ofstream(content / "project.json")
      << R"({"scenes": ["A"], "sortingLayers": ["Default", "UI"], "tags": ["Player"], "layers": {"UI": 5}})";
  g_engine = std::make_unique<engine::Engine>(engine::EngineOptions{content, content / "data", 1});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return 0;
  engine::SceneBuilder::BuildScene(doc, "fuzz");
  g_engine->Step(1.0f / 60.0f);
  g_engine->world().DestroySceneObjects();
  return 0;
}
