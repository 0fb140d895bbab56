#pragma once

// FrameTimes: how long each engine frame of a play took on this machine,
// with the scene it ran in, written as CSV (vehicle, frame, scene,
// microseconds) for `pimblecar play --frame-times FILE`.

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class FrameTimes {
 public:
  /// The vehicle of the frames added from now on.
  void BeginVehicle(std::string_view vehicle);
  void Add(std::string_view scene, std::int64_t microseconds);
  /// Adds to the last frame's time (none added yet: nothing happens).
  void AddToLast(std::int64_t microseconds);

  /// Writes every frame; false (and nothing promised on disk) on failure.
  bool Write(const std::filesystem::path& file) const;
  /// One line: frames, the slowest frame and its scene.
  void PrintSummary(std::ostream& out) const;

 private:
  struct Frame {
    std::size_t vehicle;
    std::size_t scene;
    std::int64_t microseconds;
  };
  std::size_t Intern(std::vector<std::string>& names, std::string_view name);

  std::vector<std::string> vehicles_;
  std::vector<std::string> scenes_;
  std::vector<Frame> frames_;
  std::size_t vehicle_ = 0;
};

}  // namespace app
