#pragma once

// TriggerDompGarbage: the arm's lift and dump, added to the arm's end when
// the truck equips it. When the bin's body leaves the truck's lift zone
// the truck stops beside it and the arm reaches down ("Lay_Rac"); once the
// body is in the arm box the arm carries it, empties it ("Do_Rac"), puts
// it back and the truck drives on; 2 s after the bin is back the play is
// won.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"

namespace game {

class Garbage_Car;
class Item_Garbage;

class TriggerDompGarbage : public engine::Component, public engine::ITriggerHandler2D {
 public:
  static constexpr const char* kDustbin = "Dustbin";
  static constexpr float kPickUpDelay = 0.2f;
  static constexpr float kContentsDelay = 0.5f;
  static constexpr float kSetBackDelay = 2.7f;
  static constexpr float kReleaseDelay = 1.0f;
  static constexpr float kFinishDelay = 1.0f;

  bool IsDompDustBin = false;  ///< the dump has completed
  bool m_Stop = false;         ///< the truck stands at the bin

  /// The lift zone's exit: the bin's body starts the lift.
  void StopCarEvent(engine::Collider2D* other);
  /// The win.
  void Finish();

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* /*other*/) override {}

  void Start() override;

  static void Reflect(engine::TypeBuilder<TriggerDompGarbage>& t);

 private:
  void OnMainComplete();
  void SetBinAnimator(bool on) const;
  engine::Routine PickUp();
  engine::Routine SetBack();

  engine::Ref<Garbage_Car> m_ClassGarbage;
  engine::Ref<Item_Garbage> m_itemGarbage;
  engine::Ref<engine::GameObject> m_ParentDustBin;
  engine::Ref<engine::GameObject> m_Dustbin;
};

}  // namespace game
