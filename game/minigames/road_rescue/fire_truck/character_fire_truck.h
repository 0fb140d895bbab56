#pragma once

// CharacterFireTruck: a character on the fire-truck house. On a small
// balcony it waits scared; once sprayed it plays its reaction (NUVIK and
// TANSU their after-watering animation, then its loop; MIREL swaps to her
// substitute skeleton, already playing her after-watering loop). Its
// voices follow the animation current on track 0 when an animation starts
// or completes. OLKA and DREK figures get no animation from it.

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/minigames/kit/character.h"
#include "game/presentation/audio_holder.h"

namespace game {

class CharacterFireTruck : public Character {
 public:
  engine::Ref<engine::GameObject> p_fireObject;  ///< the figure's own fire, put out when rescued
  engine::Ref<AudioHolder> p_soundsHolder;       ///< the figure's voices

  /// The scared wait of a small balcony, looped.
  void SetAnimIdle();
  /// Readies MIREL's substitute on her after-watering loop, out of view.
  void PrepareSubChar();
  /// The reaction to the spray.
  void SetAnimAfterWatering();
  /// The substitute's voice on each completed after-watering loop (once).
  void SetupSubAnimEvent();
  /// The reaction while water still flows.
  void SetAnimWatering();

  void ExtendFuntionStart() override;

  static void Reflect(engine::TypeBuilder<CharacterFireTruck>& t);

 private:
  std::string Current() const;
  void OnAnimComplete();
  void OnCompleteVoice();
  void OnStartVoice();

  bool m_subEventSet = false;
};

}  // namespace game
