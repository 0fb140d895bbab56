#pragma once

// TextAsset: an asset that is just bytes with a name (a text file, a JSON
// document, an encoded picture), as read from a bundle or the content.

#include <string>
#include <string_view>
#include <utility>

namespace engine {

class TextAsset {
 public:
  TextAsset(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

  /// The asset's name (its entry name in the bundle).
  const std::string& name() const { return name_; }
  /// The raw bytes, unchanged.
  const std::string& bytes() const { return bytes_; }
  /// The bytes read as text.
  std::string_view text() const { return bytes_; }

 private:
  std::string name_;
  std::string bytes_;
};

}  // namespace engine
