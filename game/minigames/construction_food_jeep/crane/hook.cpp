/*
 * Catches an item on trigger contact and keeps it with the hook. The catch stores the offset
 * between the two, and MoveItem then repeats itself through short tweens until CraneCar::ST_Run is
 * set, when it parents the item to the hook and stops.
 */
#include "game/minigames/construction_food_jeep/crane/hook.h"

#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/transform_tweens.h"
#include "game/foundation/anim_collection.h"
#include "game/minigames/construction_food_jeep/crane/crane_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Hook);

void Hook::Reflect(engine::TypeBuilder<Hook>& t) {
  t.Field("p_Car", &Hook::p_Car, "the crane").Field("p_Item", &Hook::p_Item, "the last item caught");
}

void Hook::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* item = other != nullptr ? other->gameObject() : nullptr;
  // Touching the held item again must not start a second follow loop.
  if (item == nullptr || item == p_Item.get()) return;
  const std::string& name = item->name();
  if (name == "P_0" || name == "Bot" || name == "P_1") return;
  p_Item = engine::Ref<engine::GameObject>(item);
  const engine::Vector3 hook = transform()->position();
  const engine::Vector3 at = item->transform()->position();
  DistanceHookAndItemY = hook.y - at.y;
  DistanceHookAndItemX = hook.x - at.x;
  MoveItem();
  if (name == "Boughs" && m_Is_Boughs) {
    m_Is_Boughs = false;
    // Moving the first child to the crane detaches it from the item's further ride.
    if (item->transform()->childCount() > 0 && p_Car)
      item->transform()->GetChild(0)->SetParent(p_Car->transform());
  } else if (name == "Mirel" && m_Is_Mirel) {
    m_Is_Mirel = false;
    auto* skeleton = item->GetComponent<engine::SkeletonAnimation>();
    if (engine::AnimationState* state = skeleton != nullptr ? skeleton->state() : nullptr)
      state->SetAnimation(0, engine::EnumName(AnimCollection::MIREL::Mir_Faint_Fun), true);
  }
}

void Hook::MoveItem() {
  if (!p_Item) return;
  engine::Transform* item = p_Item->transform();
  if (CraneCar::ST_Run) {
    item->SetParent(transform());
    return;
  }
  // Keeps the y offset of the catch: hook 100 and item 40 store 60, so a hook risen to 150 draws
  // the item to 90. x stays untouched.
  engine::tween::MoveY(item, transform()->position().y - DistanceHookAndItemY, kFollowSeconds)
      .OnComplete([this] { MoveItem(); }, this);
}

}  // namespace game
