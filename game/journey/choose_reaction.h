#pragma once

// ChooseReaction: how the asking character of a choice scene answers a
// pick, per character and vehicle: the right and wrong animations, what
// loops after a wrong one, which completions call out with a voice, and
// the two idle animations that hand over to a loop of their own.

#include <span>
#include <string_view>
#include <vector>

#include "game/foundation/enum_collection.h"

namespace game {

struct ChooseReaction {
  std::vector<CHARACTER_ENUM> characters;  ///< who answers with this row
  CAR_TYPE car = CAR_TYPE::POLICE_CAR;
  std::string_view right;
  std::string_view wrong;
  std::string_view afterWrong;                  ///< looped once the wrong animation has completed
  std::vector<std::string_view> voiceTriggers;  ///< completions that play a random voice
  std::vector<int> voiceClips;                  ///< clip indexes to draw from; empty: any clip
  std::string_view idle;                        ///< an idle whose completion starts `idleLoop`
  std::string_view idleLoop;

  bool Answers(CHARACTER_ENUM character) const;

  /// Every row.
  static std::span<const ChooseReaction> Table();
  /// The row whose completions the character's skeleton reacts to: the
  /// shared row for the steamroller and the garbage truck, whoever asks;
  /// null when the pair reacts to nothing.
  static const ChooseReaction* Handlers(CHARACTER_ENUM character, CAR_TYPE car);
  /// The row whose right and wrong animations the character plays; null
  /// when the pair has none.
  static const ChooseReaction* Answer(CHARACTER_ENUM character, CAR_TYPE car);
};

}  // namespace game
