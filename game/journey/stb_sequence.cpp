/*
 * Plays a list of animations one after another on track 0 of a skeleton, and tells the caller
 * through Outcome whether to wait, go on or finish. The position in the list is the only state:
 * Begin resets it, so it has to run before the first Advance. Both read the track's name back
 * after a start, because asking for an animation does not prove that it plays.
 */
#include "game/journey/stb_sequence.h"

#include "engine/skeleton/animation_state.h"
#include "game/journey/stb_data.h"

namespace game {

std::string StbSequence::CurrentName(engine::SkeletonComponent* skeleton) {
  if (skeleton == nullptr) return {};
  engine::AnimationState* state = skeleton->state();
  if (state == nullptr) return {};
  const std::shared_ptr<engine::TrackEntry> entry = state->GetCurrent(0);
  return entry ? entry->animationName() : std::string();
}

StbSequence::Outcome StbSequence::Begin(engine::SkeletonComponent* skeleton,
                                        const std::vector<std::string>& list, bool clearFirst) {
  m_index = 0;
  engine::AnimationState* state = skeleton != nullptr ? skeleton->state() : nullptr;
  if (state == nullptr) return Outcome::End;
  std::string first;
  if (list.empty()) {
    first = skeleton->AnimationName();
  } else {
    first = list.front();
    if (clearFirst) state->ClearTracks();
  }
  if (first.empty()) return Outcome::End;
  state->SetAnimation(0, first, false);
  return CurrentName(skeleton) == first ? Outcome::Played : Outcome::End;
}

StbSequence::Outcome StbSequence::Advance(engine::SkeletonComponent* skeleton, STB_Data& data,
                                          const std::vector<std::string>& list, bool resetBones) {
  if (list.empty()) return Outcome::End;
  if (m_index >= list.size() || CurrentName(skeleton) != list[m_index]) return Outcome::Wait;
  // With {a, b, a}, the completions at index 0 and 1 start the next entry and the one at index 2
  // ends the run.
  if (m_index + 1 == list.size()) return Outcome::End;
  ++m_index;
  data.ChangeAnim(list[m_index], false, resetBones);
  return CurrentName(skeleton) == list[m_index] ? Outcome::Played : Outcome::End;
}

}  // namespace game
