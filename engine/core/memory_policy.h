#pragma once

// How the process's allocator treats memory the program frees.

namespace engine {

/// Keeps freed memory in the process for reuse instead of handing it back
/// to the system as it is freed. A scene swap frees megabytes at once (the
/// old scene's pictures, sounds and objects) and the next scene asks for
/// about as much again; giving it back means a system call in the swap's
/// frame and fresh pages to fault in right after. Call once, at start-up,
/// before any thread starts.
void KeepFreedMemory();

}  // namespace engine
