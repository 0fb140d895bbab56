/*
 * Records one entry per frame and writes them out as CSV rows or a one-line summary. Scene and
 * vehicle names are stored once in tables, and each frame holds indices into them. The tables only
 * grow, so an index stays valid for the object's life.
 */
#include "app/frame_times.h"

#include <algorithm>
#include <fstream>

namespace app {

std::size_t FrameTimes::Intern(std::vector<std::string>& names, std::string_view name) {
  // Scenes come in runs, so the last name is the likely one.
  for (std::size_t i = names.size(); i-- > 0;) {
    if (names[i] == name) return i;
  }
  names.emplace_back(name);
  return names.size() - 1;
}

void FrameTimes::BeginVehicle(std::string_view vehicle) { vehicle_ = Intern(vehicles_, vehicle); }

void FrameTimes::Add(std::string_view scene, std::int64_t microseconds) {
  // Frames added before any BeginVehicle get an empty vehicle name; without it, index 0 would
  // point into an empty table.
  if (vehicles_.empty()) BeginVehicle("");
  frames_.push_back({vehicle_, Intern(scenes_, scene), microseconds});
}

void FrameTimes::AddToLast(std::int64_t microseconds) {
  if (!frames_.empty()) frames_.back().microseconds += microseconds;
}

bool FrameTimes::Write(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << "vehicle,frame,scene,microseconds\n";
  std::size_t frame = 0;
  std::size_t vehicle = frames_.empty() ? 0 : frames_.front().vehicle;
  for (const Frame& f : frames_) {
    // Numbering restarts at 1 whenever the vehicle changes from one row to the next: frames of A,
    // A, B are numbered 1, 2, 1.
    if (f.vehicle != vehicle) {
      vehicle = f.vehicle;
      frame = 0;
    }
    out << vehicles_[f.vehicle] << ',' << ++frame << ',' << scenes_[f.scene] << ',' << f.microseconds << '\n';
  }
  // Flushing first brings buffered write errors into the stream state tested below; a file that
  // failed to open also ends up false here.
  out.flush();
  return static_cast<bool>(out);
}

void FrameTimes::PrintSummary(std::ostream& out) const {
  // Of equally slow frames the first is taken; with no frames this is end(), which must not be
  // dereferenced.
  const auto slowest = std::max_element(frames_.begin(), frames_.end(), [](const Frame& a, const Frame& b) {
    return a.microseconds < b.microseconds;
  });
  out << "frame times: " << frames_.size() << " frames";
  if (slowest != frames_.end()) {
    out << ", slowest " << slowest->microseconds << " us in " << scenes_[slowest->scene] << " ("
        << vehicles_[slowest->vehicle] << ')';
  }
  out << '\n';
}

}  // namespace app
