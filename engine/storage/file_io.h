#pragma once

// Whole-file reads, crash-safe whole-file writes and empty files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes, or none when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Replaces the file so that a reader sees either the old or the new
/// contents, never a mix: write a temporary file beside it, flush it to
/// disk, rename it over the old one and flush the folder, so the new
/// contents survive a crash once this returns. Creates missing folders.
/// Returns false (and logs) on any failure, leaving the old file whole.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Makes `file` an empty file unless something is there already (which is
/// left as it is). The new file is not flushed to disk: an empty file holds
/// nothing a crash could lose. False (logged) when it cannot be made.
bool CreateFileIfMissing(const std::filesystem::path& file);

/// Flushes the entries of the folder holding `file` to disk: a rename or a
/// new file is durable only once its folder is. False (logged) on failure.
bool SyncFolderOf(const std::filesystem::path& file);

/// A plain file name: not empty, no separators, not "." or "..", no NUL.
bool IsPlainFileName(std::string_view name);

}  // namespace engine
