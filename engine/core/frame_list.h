#pragma once

// FrameList: the components that take part in one frame step, kept in
// creation order and edited as they join and leave, so a step calls each
// member without asking anything of it.
//
// A member joining after the last one is appended; one that left and comes
// back before the next compaction takes its old place again; any other
// joins out of order and waits in a side list that is merged before the
// next visit. A leaving member leaves a hole, dropped by Compact (never
// during a step). A step visits members in creation order and sees every
// edit made while it runs: a member that joins later in the order is
// visited, one that joins earlier is not, one that leaves before its turn
// is skipped.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

template <typename T>
class FrameList {
 public:
  /// `order` is the member's creation order, unique and fixed.
  void Join(std::uint64_t order, T* item) {
    edited_ = true;
    if (orders_.empty() || order > orders_.back()) {
      orders_.push_back(order);
      items_.push_back(item);
      return;
    }
    if (const std::size_t i = Find(order); i < orders_.size()) {
      items_[i] = item;
      --holes_;
      return;
    }
    waiting_.push_back({order, item});
  }

  void Leave(std::uint64_t order) {
    edited_ = true;
    if (const std::size_t i = Find(order); i < orders_.size() && items_[i] != nullptr) {
      items_[i] = nullptr;
      ++holes_;
      return;
    }
    std::erase_if(waiting_, [order](const Waiting& w) { return w.order == order; });
  }

  /// Calls `visit` for each member in creation order.
  template <typename F>
  void Visit(F visit) {
    MergeWaiting();
    visiting_ = true;
    std::size_t next = 0;
    while (next < items_.size()) {
      // Members are called straight from the array until one of them edits
      // the list; then the array is read again.
      edited_ = false;
      T* const* items = items_.data();
      const std::size_t end = items_.size();
      for (; next < end && !edited_; ++next) {
        if (T* item = items[next]) visit(*item);
      }
      // A member that joined out of order is merged in at once; the visit
      // goes on after the member just visited.
      if (edited_ && !waiting_.empty()) next = MergeWaiting(orders_[next - 1]);
    }
    visiting_ = false;
  }

  /// Drops the holes left by members that left (not during a visit).
  void Compact() {
    if (visiting_ || holes_ == 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i] == nullptr) continue;
      orders_[kept] = orders_[i];
      items_[kept] = items_[i];
      ++kept;
    }
    orders_.resize(kept);
    items_.resize(kept);
    holes_ = 0;
  }

 private:
  struct Waiting {
    std::uint64_t order;
    T* item;
  };

  /// The index of `order`, or the size when it is not there.
  std::size_t Find(std::uint64_t order) const {
    auto it = std::lower_bound(orders_.begin(), orders_.end(), order);
    return it != orders_.end() && *it == order ? static_cast<std::size_t>(it - orders_.begin())
                                               : orders_.size();
  }

  /// Merges the waiting members in (dropping holes); returns the index of
  /// the first member after `after`.
  std::size_t MergeWaiting(std::uint64_t after = 0) {
    if (!waiting_.empty()) {
      std::sort(waiting_.begin(), waiting_.end(),
                [](const Waiting& a, const Waiting& b) { return a.order < b.order; });
      std::vector<std::uint64_t> orders;
      std::vector<T*> items;
      orders.reserve(items_.size() - holes_ + waiting_.size());
      items.reserve(orders.capacity());
      std::size_t i = 0;
      auto keep = [&](std::uint64_t order, T* item) {
        if (item == nullptr) return;
        orders.push_back(order);
        items.push_back(item);
      };
      for (const Waiting& w : waiting_) {
        for (; i < orders_.size() && orders_[i] < w.order; ++i) keep(orders_[i], items_[i]);
        keep(w.order, w.item);
      }
      for (; i < orders_.size(); ++i) keep(orders_[i], items_[i]);
      orders_.swap(orders);
      items_.swap(items);
      waiting_.clear();
      holes_ = 0;
    }
    return static_cast<std::size_t>(std::upper_bound(orders_.begin(), orders_.end(), after) -
                                    orders_.begin());
  }

  // Members in creation order, two arrays so a visit reads only the items.
  std::vector<std::uint64_t> orders_;
  std::vector<T*> items_;         // null: left, a hole until the next compaction
  std::vector<Waiting> waiting_;  // joined out of order, merged before the next visit
  std::size_t holes_ = 0;
  bool visiting_ = false;
  bool edited_ = false;  // set by every join and leave, so a visit knows to read the arrays again
};

}  // namespace engine
