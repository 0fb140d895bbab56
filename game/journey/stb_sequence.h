#pragma once

// StbSequence: the order in which a storyboard plays its list of
// animations. Each entry plays once, in list order: the sequence tracks the
// entry it started, so a name that appears twice in the list does not send
// the storyboard back to its first occurrence. Whenever nothing can play
// (no skeleton, no animation of that name, an empty list with no starting
// animation) the storyboard ends at once instead of waiting for a
// completion that never comes.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_component.h"

namespace game {

class STB_Data;

class StbSequence {
 public:
  enum class Outcome { Wait, Played, End };

  /// Plays the first entry (or, with an empty list, the skeleton's current
  /// animation again), not looped; `clearFirst` clears the animation state
  /// before a listed entry. Returns End when nothing plays.
  Outcome Begin(engine::SkeletonComponent* skeleton, const std::vector<std::string>& list, bool clearFirst);
  /// At a completion of the skeleton: plays the entry after the one that
  /// completed, through `data`; End after the last entry, for an empty
  /// list, or when the next entry cannot play; Wait when what completed is
  /// not the entry this sequence is playing.
  Outcome Advance(engine::SkeletonComponent* skeleton, STB_Data& data, const std::vector<std::string>& list,
                  bool resetBones);

  /// The list entry playing now.
  std::size_t index() const { return m_index; }

  /// The animation on track 0 of the skeleton; empty when none.
  static std::string CurrentName(engine::SkeletonComponent* skeleton);

 private:
  std::size_t m_index = 0;
};

}  // namespace game
