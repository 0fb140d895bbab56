/*
 * Finds a UI skeleton by child name and changes its animation and skin on request. Init fills
 * m_SkeGraphic at creation, and the other calls do nothing while the graphic, or the state or
 * skeleton behind it, is missing.
 */
#include "game/presentation/loading_char_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/foundation/utilities.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CLoadingCharController);

void CLoadingCharController::Reflect(engine::TypeBuilder<CLoadingCharController>& t) {
  t.Field("m_SkeGraphic", &CLoadingCharController::m_SkeGraphic,
          "the character's UI skeleton; taken from the child \"Skallowin\" at creation");
}

void CLoadingCharController::Init() {
  // Without such a child, m_SkeGraphic keeps the value it had.
  if (engine::GameObject* skallowin = Utilities::FindObjectChild(gameObject(), "Skallowin"))
    m_SkeGraphic = skallowin->GetComponent<engine::SkeletonGraphic>();
}

void CLoadingCharController::ChangeAnim(ENumCollection::SkallowinAnim anim, bool isLoop) {
  if (!m_SkeGraphic) return;
  if (engine::AnimationState* state = m_SkeGraphic->state())
    state->SetAnimation(0, engine::EnumName(anim), isLoop);
}

void CLoadingCharController::RandomSkin() {
  if (!m_SkeGraphic) return;
  engine::Skeleton* skeleton = m_SkeGraphic->skeleton();
  if (skeleton == nullptr) return;
  // The upper bound is exclusive: five members give 0 to 4, which cast straight to the enum
  // because its values run from 0 without gaps.
  const int drawn =
      engine::Random::Range(0, static_cast<int>(engine::EnumInfo<SkallowinSkin>::members.size()));
  std::string skin(engine::EnumName(static_cast<SkallowinSkin>(drawn)));
  // The skeleton's data decides which skins exist, so the drawn name is looked up before use.
  if (skeleton->data().FindSkin(skin) == nullptr) skin = engine::EnumName(SkallowinSkin::Boat_5);
  // Without the fallback skin too, the character keeps the one it wears.
  if (skeleton->data().FindSkin(skin) == nullptr) return;
  skeleton->SetSkin(skin);
  skeleton->SetToSetupPose();
}

}  // namespace game
