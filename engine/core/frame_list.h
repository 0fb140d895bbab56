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
    if (entries_.empty() || order > entries_.back().order) {
      entries_.push_back({order, item});
      return;
    }
    if (Entry* e = Find(order)) {
      e->item = item;
      --holes_;
      return;
    }
    waiting_.push_back({order, item});
  }

  void Leave(std::uint64_t order) {
    if (Entry* e = Find(order); e != nullptr && e->item != nullptr) {
      e->item = nullptr;
      ++holes_;
      return;
    }
    std::erase_if(waiting_, [order](const Entry& e) { return e.order == order; });
  }

  /// Calls `visit` for each member in creation order.
  template <typename F>
  void Visit(F visit) {
    MergeWaiting();
    visiting_ = true;
    std::size_t next = 0;
    while (next < entries_.size()) {
      const Entry e = entries_[next++];
      if (e.item == nullptr) continue;
      visit(*e.item);
      // A member that joined out of order is merged in at once; the visit
      // goes on after the member just visited.
      if (!waiting_.empty()) next = MergeWaiting(e.order);
    }
    visiting_ = false;
  }

  /// Drops the holes left by members that left (not during a visit).
  void Compact() {
    if (visiting_ || holes_ == 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.item == nullptr; });
    holes_ = 0;
  }

  bool empty() const { return entries_.size() == holes_ && waiting_.empty(); }

 private:
  struct Entry {
    std::uint64_t order;
    T* item;  // null: left, a hole until the next compaction
  };

  Entry* Find(std::uint64_t order) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), order,
                               [](const Entry& e, std::uint64_t wanted) { return e.order < wanted; });
    return it != entries_.end() && it->order == order ? &*it : nullptr;
  }

  /// Merges the waiting members in; returns the index of the first entry
  /// after `after`.
  std::size_t MergeWaiting(std::uint64_t after = 0) {
    if (!waiting_.empty()) {
      std::sort(waiting_.begin(), waiting_.end(),
                [](const Entry& a, const Entry& b) { return a.order < b.order; });
      std::vector<Entry> merged;
      merged.reserve(entries_.size() - holes_ + waiting_.size());
      std::merge(entries_.begin(), entries_.end(), waiting_.begin(), waiting_.end(),
                 std::back_inserter(merged),
                 [](const Entry& a, const Entry& b) { return a.order < b.order; });
      std::erase_if(merged, [](const Entry& e) { return e.item == nullptr; });
      entries_.swap(merged);
      waiting_.clear();
      holes_ = 0;
    }
    auto it = std::upper_bound(entries_.begin(), entries_.end(), after,
                               [](std::uint64_t wanted, const Entry& e) { return wanted < e.order; });
    return static_cast<std::size_t>(it - entries_.begin());
  }

  std::vector<Entry> entries_;  // creation order
  std::vector<Entry> waiting_;  // joined out of order, merged before the next visit
  std::size_t holes_ = 0;
  bool visiting_ = false;
};

}  // namespace engine
