#pragma once

// Damaged files kept aside: a file the game cannot read is moved out of
// the way rather than overwritten, so what it held can still be recovered.

#include <cstddef>
#include <filesystem>
#include <optional>

namespace engine {

/// Damaged copies kept per file; beyond this the oldest one goes.
inline constexpr std::size_t kKeptAsideCopies = 5;

/// The names copies of `file` are kept under: <file>.bad, <file>.bad.1, ...
std::filesystem::path KeptAsideName(const std::filesystem::path& file, std::size_t index);

/// Moves `file` to the first of its kept-aside names no copy holds yet;
/// when every name is taken, the oldest copy is dropped (with a warning)
/// and its name reused. Syncs the folder, so the move survives a crash.
/// The name used, or none (logged) when the move failed.
std::optional<std::filesystem::path> KeepDamagedFileAside(const std::filesystem::path& file);

}  // namespace engine
