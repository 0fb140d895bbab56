#pragma once

// Bundle names and where their files live. A bundle name comes from scene
// data and from records read back from the writable folder, so it is
// untrusted: it is one name, or two names joined by a single '/', each of
// letters, digits, '_', ' ' and '-'. Its file is
// <read-only folder>/<base folder>/<name> and never lies outside the base
// folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Lower-cases ASCII letters only; every other byte (UTF-8 included) is kept,
/// whatever the process locale is.
std::string AsciiLower(std::string_view text);

/// Whether `name` is one or two names of [A-Za-z0-9_ -] joined by one '/'.
bool IsValidBundleName(std::string_view name);

/// The file of bundle `name` under <readOnly>/<baseFolder>; none (and a log
/// line) when the name is not valid, the base folder leaves the read-only
/// folder, or the resolved path lies outside the base folder. The name is
/// used as given: callers that want lower-case names pass AsciiLower(name).
std::optional<std::filesystem::path> ResolveBundlePath(const std::filesystem::path& readOnly,
                                                       std::string_view baseFolder, std::string_view name);

}  // namespace engine
