/*
 * Plays the placed entries by moving a playhead: Seek turns a time into a loop and a position in
 * it, Pass brings the entries to that position in order, and Touch moves a single child. Rewind
 * readies the entries for another forward run. While Seek runs, seeking_ makes Place queue new
 * entries, because Pass holds references into entries_ that an insertion could invalidate.
 */
#include "engine/tween/sequence_core.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine::tween {

// Walks up from this sequence through its parents, so a sequence cannot be placed inside itself or
// its own descendants, which would make an ownership cycle.
bool SequenceCore::IsAncestor(const TweenCore* core) const {
  for (const TweenCore* p = this; p != nullptr; p = p->parent) {
    if (p == core) return true;
  }
  return false;
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> child) {
  if (!child || IsAncestor(child.get()) || child->parent != nullptr || !child->IsActive()) {
    LogWarning("A tween that is dead, already in a sequence, or this sequence itself was not added");
    return;
  }
  child->parent = this;
  // Below 0 means not reached yet, so in Pass even a move to 0 counts as a change.
  child->position = -1.0;
  // Endless loops have no end to place the next child after.
  if (child->loops < 0) child->loops = 1;
  at = std::max(0.0, at);
  lastStart_ = at;
  // A child at 2 with a span of 3 lengthens a timeline of 4 to 5.
  length_ = std::max(length_, at + child->Span());
  Place({at, std::move(child), {}, false});
}

void SequenceCore::InsertCallback(double at, TweenCallback callback) {
  at = std::max(0.0, at);
  length_ = std::max(length_, at);
  Place({at, nullptr, std::move(callback), false});
}

void SequenceCore::AppendInterval(double seconds) { length_ += std::max(0.0, seconds); }

void SequenceCore::Place(Entry entry) {
  if (seeking_) {
    pending_.push_back(std::move(entry));
    return;
  }
  // Entries with equal times keep the order they were placed in.
  const auto it = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                                   [](double at, const Entry& e) { return at < e.at; });
  entries_.insert(it, std::move(entry));
}

void SequenceCore::Advance(float dt) {
  if (entries_.empty() && pending_.empty() && length_ <= 0) return;
  TweenCore::Advance(dt);
}

void SequenceCore::KillNested(const ObjectLife* life) {
  for (Entry& e : entries_) {
    if (!e.child) continue;
    if (e.child->target.get() == life) e.child->killed = true;
    e.child->KillNested(life);
  }
}

bool SequenceCore::Touch(TweenCore& child, double pos, bool fireCallbacks) {
  if (!child.TargetDead()) child.Goto(pos, fireCallbacks);
  // Checked again after the move, since a nested sequence can die of a dead target during it.
  if (child.TargetDead() || child.diedWithTarget) killed = diedWithTarget = true;
  return !killed;
}

void SequenceCore::Pass(double from, double to, bool fireCallbacks) {
  if (to >= from) {
    for (std::size_t i = 0; i < entries_.size() && !killed; ++i) {
      Entry& e = entries_[i];
      if (e.at > to) break;
      if (!e.child) {
        if (!e.fired && fireCallbacks) {
          e.fired = true;
          e.callback.Run();
        }
        continue;
      }
      if (e.child->killed) continue;
      // For a child at 2 with a span of 3, a playhead at 4 gives 2 and one at 9 gives 3; a child
      // already at that position is left alone.
      const double p = std::min(to - e.at, e.child->Span());
      if (p != e.child->position && !Touch(*e.child, p, fireCallbacks)) return;
    }
    return;
  }
  for (std::size_t i = entries_.size(); i-- > 0 && !killed;) {
    Entry& e = entries_[i];
    if (!e.child || e.child->killed || e.child->position < 0 || e.at > from) continue;
    // Moving back to 1 past a child at 2 gives -1, clamped to 0, its start value.
    const double p = std::clamp(to - e.at, 0.0, e.child->Span());
    if (p != e.child->position && !Touch(*e.child, p, fireCallbacks)) return;
  }
}

// Going last to first matters when children share a value: the earliest one writes last, so its
// start value is what remains.
void SequenceCore::Rewind() {
  for (std::size_t i = entries_.size(); i-- > 0 && !killed;) {
    Entry& e = entries_[i];
    e.fired = false;
    if (!e.child || e.child->killed || e.child->position < 0) continue;
    if (!Touch(*e.child, 0.0, false)) return;
    e.child->position = -1.0;
    e.child->complete = false;
    e.child->OnRewound();
  }
  playhead_ = -1.0;
}

void SequenceCore::Seek(double t, bool fireCallbacks) {
  seeking_ = true;
  const double cycle = length_;
  const double full = FullDuration();
  const bool yoyo = loopType == LoopType::Yoyo;
  const auto backwards = [&](long loop) { return yoyo && loop % 2 == 1; };
  // Loop index and timeline position (mirrored in backward loops) at a time.
  const auto locate = [&](double time) -> std::pair<long, double> {
    if (cycle <= 0) return {0, 0.0};
    const long last = std::max(1, loops) - 1;
    // With a yoyo cycle of 2 and 3 loops, time 2.5 is loop 1 at position 1.5, and time 6 stays at
    // the end of loop 2 rather than opening a loop 3.
    const long loop = time >= full ? last : static_cast<long>(std::floor(time / cycle));
    const double local = time >= full ? cycle : time - static_cast<double>(loop) * cycle;
    return {loop, backwards(loop) ? cycle - local : local};
  };
  const auto endOf = [&](long loop) { return backwards(loop) ? 0.0 : cycle; };

  auto [fromLoop, fromPos] = playhead_ < 0 ? std::pair<long, double>{0, -1.0} : locate(playhead_);
  const auto [toLoop, toPos] = locate(t);
  bool fire = fireCallbacks;
  if (toLoop < fromLoop) {
    // Scrubbed back across loops (a parent playing backwards): start over
    // quietly.
    Rewind();
    fromLoop = 0;
    fromPos = -1.0;
    fire = false;
  }
  if (toLoop == fromLoop) {
    Pass(fromPos, toPos, fire);
  } else {
    // Finishes the old loop and then runs every loop in between, so a long step skips no entries.
    Pass(fromPos, endOf(fromLoop), fire);
    for (long loop = fromLoop + 1; loop <= toLoop && !killed; ++loop) {
      double start = endOf(loop - 1);
      if (!yoyo) {
        Rewind();
        start = -1.0;
      } else if (!backwards(loop)) {
        // Yoyo loops never call Rewind here, so callbacks are re-armed before each forward loop.
        for (Entry& e : entries_) e.fired = false;
      }
      Pass(start, loop == toLoop ? toPos : endOf(loop), fire);
    }
  }
  playhead_ = t;
  // Must be cleared before the merge, or Place would queue the entries again.
  seeking_ = false;
  std::vector<Entry> added = std::move(pending_);
  pending_.clear();
  for (Entry& e : added) Place(std::move(e));
}

}  // namespace engine::tween
