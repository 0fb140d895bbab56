#pragma once

// DrawEntryPool: the entries the render step hands to drawables, kept from
// frame to frame with their vertex, index and text buffers, so a steady
// frame fills buffers it already has instead of allocating new ones.

#include <cstddef>
#include <vector>

#include "engine/render/draw_entry.h"

namespace engine {

class DrawEntryPool {
 public:
  /// Forgets the entries handed out; their buffers stay for reuse.
  void Clear() { used_ = 0; }
  /// A cleared entry (default values, empty buffers) placed after those
  /// handed out since Clear. Valid until the next Add.
  DrawEntry& Add();
  /// Takes back the entry handed out last (one that drew nothing).
  void DropLast();

  /// Entries handed out since Clear, in the order they were added.
  std::size_t size() const { return used_; }
  DrawEntry& operator[](std::size_t i) { return entries_[i]; }
  const DrawEntry& operator[](std::size_t i) const { return entries_[i]; }

 private:
  std::vector<DrawEntry> entries_;  // the first used_ are handed out
  std::size_t used_ = 0;
};

}  // namespace engine
