#pragma once

// STB_Player: plays the begin storyboard of a choice scene, then shows what
// comes after it (the choice panel), behind a screen blind when asked. The
// first viewing marks the storyboard watched; later viewings offer the
// HUD's NEXT button, which skips it.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/journey/stb_sequence.h"
#include "game/presentation/blind_effect.h"

namespace game {

class STB_Data;

class STB_Player : public engine::Component {
 public:
  static constexpr float kBlindInSeconds = 1.0f;
  static constexpr float kBlindOutSeconds = 1.5f;

  engine::Ref<STB_Data> p_stbData;                ///< the storyboard played
  engine::Ref<engine::GameObject> p_nextObject;   ///< shown after the storyboard; hidden at creation
  engine::Ref<engine::GameObject> p_blindEffect;  ///< template carrying a BlindEffect
  std::vector<std::string> p_multipleAnim;        ///< animations in order; may be empty
  bool p_useEffect = false;                       ///< play the blind before the next object
  bool p_resetBones = false;                      ///< clear the animation state before each further animation
  engine::Ref<engine::GameObject> p_test;         ///< shown with the next object when no blind is used

  engine::Ref<engine::SkeletonComponent> m_skeAnim;  ///< copied from p_stbData at the first frame
  engine::Ref<BlindEffect> m_cache;                  ///< the blind, made on first use

  /// Ends the storyboard now (the NEXT button).
  void Skip();
  void ShowNextOnject();
  void PlayEffect();
  void TestObject(engine::GameObject* test) { p_test = test; }
  /// Whether the storyboard has ended.
  bool IsEnded() const { return m_ended; }

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<STB_Player>& t);

 private:
  void OnComplete();
  void End();
  void ShowNext();
  void HideNextButton();
  void TrackingSTB() {}

  StbSequence m_sequence;
  bool m_ended = false;
};

}  // namespace game
