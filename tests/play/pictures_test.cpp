#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/play_command.h"
#include "engine/render/image_decoder.h"
#include "tests/support/engine_fixture.h"

namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t Colours(const engine::DecodedImage& image) {
  std::set<std::uint32_t> seen;
  const auto channels = static_cast<std::size_t>(image.channels);
  for (std::size_t i = 0; i + channels <= image.pixels.size() && seen.size() < 2; i += channels * 97) {
    std::uint32_t c = 0;
    for (std::size_t k = 0; k < std::min<std::size_t>(channels, 3); ++k) c = c << 8 | image.pixels[i + k];
    seen.insert(c);
  }
  return seen.size();
}

}  // namespace

// One picture per scene entered, and one at each minigame win, in order.
TEST(pictures, JeepRoadLeavesAReadablePictureOfEveryScene) {
  testing_support::TempFolder data;
  app::PlayOptions options;
  options.contentDir = PIMBLE_CONTENT_DIR;
  options.dataDir = data.path() / "data";
  options.vehicle = "JEEP";
  options.screenshots = data.path() / "shots";
  std::ostringstream out;
  ASSERT_EQ(app::RunPlay(options, out), 0) << out.str();

  std::vector<std::string> expected;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("scene ")) continue;
    const std::string scene = line.substr(6);
    expected.push_back(scene);
    if (scene == "PimbleCar_MG_Jeep") expected.push_back(scene + "-win");
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(options.screenshots))
    files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_EQ(files.size(), expected.size()) << out.str();
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string name = files[i].filename().string();
    EXPECT_EQ(name.substr(4), expected[i] + ".png") << name;
    const auto image = engine::DecodeImage(ReadBytes(files[i]));
    ASSERT_TRUE(image) << name;
    EXPECT_EQ(image->width, 1920) << name;
    EXPECT_GT(Colours(*image), 1u) << name << " is one colour";
  }
}

// The scripted road in a window, on a virtual display with no sound card.
// The X and D-Bus libraries SDL loads for a real display keep allocations
// past their unloading that the leak checker cannot attribute, so leaks
// are not checked here; the dummy-driver window tests check ours.
TEST(window, JeepRoadCompletesUnderAVirtualDisplay) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  testing_support::TempFolder data;
  const std::filesystem::path log = data.path() / "out.txt";
  const std::string command = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a '" +
                              std::string(PIMBLE_PROGRAM) + "' play --window --vehicle JEEP --data-dir '" +
                              (data.path() / "data").string() + "' >'" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(log);
  const std::string out{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("road complete"), std::string::npos) << out;
}
