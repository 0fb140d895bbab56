#pragma once

// AnimationStateData: the cross-fade times between animations of one
// skeleton data: a default (0: switch at once) and per-pair overrides.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class SkeletonData;

class AnimationStateData {
 public:
  explicit AnimationStateData(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

  const SkeletonData& skeletonData() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedSkeletonData() const { return data_; }

  /// Seconds of cross-fade for pairs without their own (default 0).
  float defaultMix = 0.0f;
  /// Sets the cross-fade from one animation to another, in seconds.
  void SetMix(std::string_view from, std::string_view to, float seconds) {
    mixes_[{std::string(from), std::string(to)}] = seconds;
  }
  float GetMix(std::string_view from, std::string_view to) const {
    auto it = mixes_.find(std::pair<std::string, std::string>(from, to));
    return it == mixes_.end() ? defaultMix : it->second;
  }

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::map<std::pair<std::string, std::string>, float> mixes_;
};

}  // namespace engine
