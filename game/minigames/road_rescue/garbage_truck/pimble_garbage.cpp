/*
 * Plays the watcher's animations on request and ties voices to them. ChangeAnimPimble sets the
 * animation at the end of the frame; the skeleton's own events then call Speak, which picks the
 * voice by the animation's name, so callers ask only for an animation.
 */
#include "game/minigames/road_rescue/garbage_truck/pimble_garbage.h"

#include "engine/core/static_state.h"
#include "engine/reflect/enum_info.h"
#include "engine/skeleton/animation_state.h"
#include "game/foundation/anim_collection.h"
#include "game/foundation/game_utils.h"

namespace game {

namespace {
engine::Static<engine::Ref<Pimble_GarBage>> g_instance;
}  // namespace

PIMBLE_REGISTER_COMPONENT(Pimble_GarBage);

Pimble_GarBage* Pimble_GarBage::ST_Instance() { return g_instance.get().get(); }

void Pimble_GarBage::Reflect(engine::TypeBuilder<Pimble_GarBage>& t) {
  t.Field("p_character", &Pimble_GarBage::p_character, "which character watches")
      .Field("p_audioHolder", &Pimble_GarBage::p_audioHolder, "the character's voices");
}

// A later watcher replaces an earlier one here, so OnDestroy must check the slot before emptying
// it, or an old watcher would remove the new one.
void Pimble_GarBage::Awake() {
  g_instance = engine::Ref<Pimble_GarBage>(this);
  m_skeAnim = gameObject()->GetComponent<engine::SkeletonAnimation>();
}

void Pimble_GarBage::OnDestroy() {
  if (g_instance.get().get() == this) g_instance = engine::Ref<Pimble_GarBage>();
  GameUtils::CleanMemory();
}

void Pimble_GarBage::Start() {
  if (!m_skeAnim || m_skeAnim->state() == nullptr) return;
  // Listening to Complete as well as Start lets the voice come again when a pass of the looped
  // animation ends, not just when it begins.
  m_skeAnim->state()->Start.Subscribe(this, [this](engine::TrackEntry&) { Speak(); });
  m_skeAnim->state()->Complete.Subscribe(this, [this](engine::TrackEntry&) { Speak(); });
}

// The cheering animation queues voices 0 and 1, the waiting one draws from 2 and 3, and other
// names stay silent.
void Pimble_GarBage::Speak() {
  if (p_character != CHARACTER_ENUM::OLKA || !p_audioHolder || !m_skeAnim) return;
  const std::string name = m_skeAnim->AnimationName();
  if (name == engine::EnumName(AnimCollection::OLKA_DECOR::Decor_Car_Fun)) {
    p_audioHolder->PlayQueueSound(std::vector<int>{0, 1});
  } else if (name == engine::EnumName(AnimCollection::OLKA_DECOR::Decor_Car_Wait)) {
    p_audioHolder->PlayRandomSounds(std::vector<int>{2, 3}, 1.0f, false, false, false);
  }
}

void Pimble_GarBage::ChangeAnimPimble(const std::string& name) {
  if (gameObject()->activeInHierarchy()) StartRoutine(AnimationAtEndOfFrame(name));
}

// Takes its own copy of the name, which must last across the wait, and checks the skeleton only
// afterwards, when it is used.
engine::Routine Pimble_GarBage::AnimationAtEndOfFrame(std::string name) {
  co_await engine::WaitEndOfFrame{};
  if (m_skeAnim && m_skeAnim->state() != nullptr) m_skeAnim->state()->SetAnimation(0, name, true);
}

}  // namespace game
