#pragma once

// SpareLists<T>: lists given back after use, handed out again cleared with
// their room kept, so that work done in every build or activation does not
// grow new lists from scratch (in a load frame, from cold memory). A stack,
// since such work may nest: an activation's callbacks may activate more.
//
//   std::vector<GameObject*> subtree = spare.Borrow();
//   ...
//   spare.GiveBack(std::move(subtree));

#include <utility>
#include <vector>

namespace engine {

template <typename T>
class SpareLists {
 public:
  /// An empty list, with the room of one given back before when there is one.
  std::vector<T> Borrow() {
    if (spare_.empty()) return {};
    std::vector<T> list = std::move(spare_.back());
    spare_.pop_back();
    return list;
  }
  /// Keeps `list`'s room for a later Borrow; its elements are dropped now.
  void GiveBack(std::vector<T> list) {
    list.clear();
    spare_.push_back(std::move(list));
  }

 private:
  std::vector<std::vector<T>> spare_;
};

}  // namespace engine
