/*
 * Puts an engine on temporary folders for a test. The constructor writes project.json before
 * Restart builds the engine on that folder.
 */
#include "tests/support/engine_fixture.h"

#include <atomic>
#include <fstream>
#include <random>

#include "engine/net/url_policy.h"

namespace testing_support {

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  // The counter tells apart folders of one process, the random number those of processes running
  // side by side.
  path_ = std::filesystem::temp_directory_path() /
          ("pimble-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal doesn't throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void WriteProject(const std::filesystem::path& content, const std::string& projectJson) {
  std::ofstream(content / "project.json") << projectJson;
}

TestEngine::TestEngine() {
  engine::AllowLoopbackHttp(true);  // the loopback feeds of the tests
  WriteProject(content(), R"({"scenes": ["A", "B"], "sortingLayers": ["Default", "UI"]})");
  std::filesystem::create_directories(content() / "scenes");
  Restart();
}

TestEngine::~TestEngine() { engine_.reset(); }

void TestEngine::Restart() {
  // Destroys the old engine first; the assignment alone would build the new one while the old
  // still lived.
  engine_.reset();
  engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{content(), data(), 1});
}

void TestEngine::WriteScene(const std::string& name, const std::string& json) {
  std::ofstream(content() / "scenes" / (name + ".json")) << json;
}

}  // namespace testing_support
