#pragma once

// Pimble_Ambulance: a character figure of the ambulance's play, the
// waiting character at the roadside or the injured one. The waiting
// character, tapped while the road stands, scales away (its animator's
// "IsScale") and lets the road move on. The injured character can be
// dragged once the stretcher is open; dropped strictly inside the
// stretcher's drop box it goes onto the stretcher, which then loads it;
// dropped elsewhere it goes back to where the drag began.

#include <string>

#include "engine/animator/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/foundation/enum_collection.h"
#include "game/presentation/audio_holder.h"

namespace game {

class Pimble_Ambulance : public engine::Component, public engine::IUpdate, public engine::IMouseHandler {
 public:
  static constexpr const char* kSlotName = "1_Bang_ca";  ///< the stretcher
  static constexpr const char* kScale = "IsScale";       ///< the animator's scale-away bool
  static constexpr float kBackSeconds = 1.0f;
  static constexpr float kOnStretcherSeconds = 0.5f;
  static constexpr float kLoadDelay = 0.5f;

  /// A waiting character has been tapped.
  static bool& ST_IsClick();

  engine::Ref<engine::GameObject> p_PosTestColl1;  ///< lower-left corner of the drop box
  engine::Ref<engine::GameObject> p_PosTestColl2;  ///< upper-right corner of the drop box
  CHARACTER_ENUM p_TypePimble = CHARACTER_ENUM::OLKA;
  engine::Ref<AudioHolder> p_soundsHolder;  ///< the figure's voices
  engine::Event<> OnActionSetup;            ///< raised once when the figure starts

  engine::Ref<engine::GameObject> m_Slot;  ///< the stretcher
  int m_IsItem = 1;                        ///< the stage as last read
  bool m_IsDrag = false;
  bool m_IsCollider = false;  ///< on the stretcher
  bool m_SetLayerOlka = false;
  bool m_IsSetPosStart = false;
  engine::Vector3 m_Offset;         ///< figure minus pointer at the grab
  engine::Vector3 m_Positionstart;  ///< where a refused drop goes back to

  void ChangeAnim(const std::string& _NameAnim, bool _Loop);
  /// Animator events of the scale-away.
  void EndAnimationPimbleScale();
  void SetActivePimble();
  /// Puts the figure on the stretcher and has the ambulance load it.
  void ConnectPimbleSlot(engine::GameObject* slot);

  void OnMouseDown() override;
  void OnMouseUp() override;

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<Pimble_Ambulance>& t);

 private:
  bool RoadStands() const;
  bool StretcherOpen() const;
  void OnComplete();
  void SetLayer(const std::string& layer);

  engine::Ref<engine::SkeletonAnimation> m_skeleton;
  engine::Ref<engine::Animator> m_animator;
};

}  // namespace game
