#pragma once

// Reads skeleton files (the JSON format of docs/skeleton-format.md) into
// SkeletonData. Reading never throws and never trusts the input: a file
// that is not valid yields no data and one error that names the file.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Atlas;
class SkeletonData;

struct SkeletonReadResult {
  std::shared_ptr<SkeletonData> data;  ///< null when the text was rejected
  std::string error;                   ///< "<file>: <what is wrong>" when rejected
};

/// Reads skeleton text. Lengths are multiplied by `scale`; attachment paths
/// are resolved against `atlases` in order (first match wins), otherwise
/// taken as image content paths.
SkeletonReadResult ReadSkeletonJson(std::string_view text, std::string_view sourceName, float scale,
                                    const std::vector<std::shared_ptr<const Atlas>>& atlases);

}  // namespace engine
