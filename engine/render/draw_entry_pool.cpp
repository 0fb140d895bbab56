/*
 * Hands out entries from a vector that grows only when every slot is in use, resetting a slot on
 * reuse.
 */
#include "engine/render/draw_entry_pool.h"

#include <utility>

namespace engine {
namespace {

// Back to a default entry, keeping the buffers' capacity.
void Reset(DrawEntry& entry) {
  // The buffers are moved out first, because assigning a default entry could discard their
  // capacity.
  std::vector<DrawVertex> vertices = std::move(entry.vertices);
  std::vector<int> indices = std::move(entry.indices);
  std::string text = std::move(entry.text);
  entry = DrawEntry{};
  vertices.clear();
  indices.clear();
  text.clear();
  entry.vertices = std::move(vertices);
  entry.indices = std::move(indices);
  entry.text = std::move(text);
}

}  // namespace

DrawEntry& DrawEntryPool::Add() {
  if (used_ == entries_.size()) {
    entries_.emplace_back();
  } else {
    Reset(entries_[used_]);
  }
  return entries_[used_++];
}

void DrawEntryPool::DropLast() {
  if (used_ > 0) --used_;
}

}  // namespace engine
