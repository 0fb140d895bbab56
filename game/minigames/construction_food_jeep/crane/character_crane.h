#pragma once

// Character_Crane: the tappable part of a crane item. A tap while the
// crane stands at this item's stop, waiting, starts the crane's lift with
// this item's lift animation, once. The caught MIREL laughs when her faint
// starts; an item that enters the "P_0" or "P_1" marker disappears.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/foundation/anim_collection.h"
#include "game/presentation/audio_holder.h"

namespace game {

class Character_Crane : public engine::Component,
                        public engine::IMouseHandler,
                        public engine::ITriggerHandler2D {
 public:
  /// The stops where items stand, by stop order 0, 1, 2.
  static constexpr int ID_1 = 1;
  static constexpr int ID_2 = 3;
  static constexpr int ID_3 = 5;
  static constexpr float kBellRingDelay = 2.7f;  ///< after the tap, the bell's ring goes behind
  static constexpr std::string_view kLaughClip = "Laugh-Evil-1-Mq";

  engine::Ref<engine::GameObject> p_CraneCar;  ///< the object carrying the CraneCar
  AnimCollection::CRANE p_AnimCraneWithCharacter = AnimCollection::CRANE::Drag_Bell;  ///< this item's lift
  engine::Ref<engine::SpriteRenderer> bellRing;  ///< the bell's ring; may be empty
  int p_ID = ID_1;                               ///< the stop where the item stands
  engine::Ref<AudioHolder> p_soundsHolder;       ///< voices; may be empty

  /// The stop of stop order `id` (0, 1, 2); stop 1 for any other value.
  void Set_IDItem(int id);
  /// Stops the voices.
  void StopSound();
  /// Whether the item still takes its tap.
  bool IsClickable() const { return m_IsClick; }

  void Start() override;
  void OnMouseDown() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* /*other*/) override {}

  static void Reflect(engine::TypeBuilder<Character_Crane>& t);

 private:
  bool m_IsClick = true;
  engine::Ref<engine::SkeletonAnimation> m_skeAnim;
};

}  // namespace game
