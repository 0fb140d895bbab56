/*
 * Plays a character's voices in step with its skeleton's animations. Start fills in unset
 * references and subscribes to completion events, while SetEventStartAnim adds a subscription to
 * start events; both go through WhenSkeletonReady, since the animation state may not exist yet.
 * The handlers then read the name on track 0 and choose sounds by character.
 */
#include "game/decoration/character_decor.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/reflect/enum_info.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/track_entry.h"
#include "game/foundation/anim_collection.h"
#include "game/presentation/skeleton_create_runtime_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CharacterDecor);

namespace {
constexpr float kVolume = 1.0f;

// Animations are matched by the enum member's name, so each member must be spelled exactly like
// the animation in the skeleton data.
template <typename E>
bool Is(const std::string& name, E member) {
  return name == engine::EnumName(member);
}
}  // namespace

void CharacterDecor::Reflect(engine::TypeBuilder<CharacterDecor>& t) {
  t.Field("p_character", &CharacterDecor::p_character, "which character this is")
      .Field("p_skeAnim", &CharacterDecor::p_skeAnim, "its skeleton; its own when unset")
      .Field("p_soundsHolder", &CharacterDecor::p_soundsHolder, "its voices; its own when unset")
      .Method("SetEventStartAnim", &CharacterDecor::SetEventStartAnim);
}

void CharacterDecor::Start() {
  // References set beforehand are kept; otherwise the components are looked up on this object.
  // This must precede the subscription, which needs p_skeAnim.
  if (!p_skeAnim)
    p_skeAnim =
        engine::Ref<engine::SkeletonComponent>(gameObject()->GetComponent<engine::SkeletonComponent>());
  if (!p_soundsHolder) p_soundsHolder = engine::Ref<AudioHolder>(gameObject()->GetComponent<AudioHolder>());
  WhenSkeletonReady(&CharacterDecor::SubscribeComplete);
}

// Start events are heard only after this call; Start subscribes to completion alone.
void CharacterDecor::SetEventStartAnim() { WhenSkeletonReady(&CharacterDecor::SubscribeStart); }

// Runs the given subscribe method now, or once the skeleton has been built. With no skeleton at
// all it runs at once, and the method finds no state and does nothing.
void CharacterDecor::WhenSkeletonReady(void (CharacterDecor::*subscribe)()) {
  // A skeleton built at run time has no animation state before it is created.
  SkeletonCreateRuntimeCar* builder =
      p_skeAnim ? p_skeAnim->gameObject()->GetComponent<SkeletonCreateRuntimeCar>() : nullptr;
  // The builder is looked up on the skeleton's object, which may differ from this one. The lambda
  // copies the member pointer because the parameter is gone by the time OnFinish fires.
  if (builder != nullptr && !builder->IsCreated()) {
    builder->OnFinish.Subscribe(this, [this, subscribe] { (this->*subscribe)(); });
    return;
  }
  (this->*subscribe)();
}

void CharacterDecor::SubscribeComplete() {
  engine::AnimationState* state = p_skeAnim ? p_skeAnim->state() : nullptr;
  // The state is checked again here, as a skeleton without a builder may still have none.
  if (state != nullptr)
    state->Complete.Subscribe(this, [this](engine::TrackEntry&) { OnAnimationComplete(); });
}

void CharacterDecor::SubscribeStart() {
  engine::AnimationState* state = p_skeAnim ? p_skeAnim->state() : nullptr;
  if (state != nullptr) state->Start.Subscribe(this, [this](engine::TrackEntry&) { OnAnimationStart(); });
}

// Gives an empty string when there is no skeleton, no state or no entry on track 0, so callers
// need no checks of their own.
std::string CharacterDecor::CurrentName() const {
  engine::AnimationState* state = p_skeAnim ? p_skeAnim->state() : nullptr;
  if (state == nullptr) return {};
  const std::shared_ptr<engine::TrackEntry> entry = state->GetCurrent(0);
  return entry ? entry->animationName() : std::string();
}

void CharacterDecor::OnAnimationComplete() {
  AudioHolder* holder = p_soundsHolder.get();
  if (holder == nullptr) return;
  const std::string name = CurrentName();
  // Each character reacts to its own animations; any other name on track 0 is silent.
  switch (p_character) {
    case CHARACTER_ENUM::OLKA:
      if (Is(name, AnimCollection::OLKA_DECOR::Decor_Car_Wait)) {
        // OLKA's clips are given by number and MIREL's by name, so changes to their holders' clip
        // lists must be matched here.
        holder->PlayRandomSounds(std::vector<int>{0, 1}, kVolume, false, false, false);
      } else if (Is(name, AnimCollection::OLKA_DECOR::Decor_Car_Fun)) {
        holder->PlayQueueSound(std::vector<int>{2, 3});
      }
      break;
    case CHARACTER_ENUM::MIREL:
      if (Is(name, AnimCollection::MIREL_DECOR::Decor_Car_Fun)) {
        holder->PlayRandomSounds(std::vector<std::string>{"Happy-Mq", "Laugh-Evil-2-Mq"}, kVolume, false,
                                 false, false);
      } else if (Is(name, AnimCollection::MIREL_DECOR::Decor_Car_Wait)) {
        holder->PlayRandomSounds(std::vector<std::string>{"Thinking-Um-Mq", "Sigh-Tired-Mq"}, kVolume, false,
                                 false, false);
      }
      break;
    case CHARACTER_ENUM::TANSU:
      if (Is(name, AnimCollection::TANSU_DECOR::Decor_Car_Fun))
        holder->PlayRandomSounds(kVolume, false, false, false);
      break;
    case CHARACTER_ENUM::DREK:
      if (Is(name, AnimCollection::DREK_DECOR::Decor_Car_Wait))
        holder->PlayRandomSounds(kVolume, false, false, false);
      break;
    case CHARACTER_ENUM::NUVIK:
      // NUVIK reacts to Decor_Mini_Wait, where DREK uses Decor_Car_Wait. The call names no clips
      // and leaves the choice to the holder.
      if (Is(name, AnimCollection::NUVIK_DECOR::Decor_Mini_Wait)) {
        holder->PlayRandomSounds(kVolume, false, false, false);
      }
      break;
    // Characters without a case make no sound on completion.
    default:
      break;
  }
}

// Only OLKA speaks at the start of an animation. The start of Decor_Car_Fun queues the same clips
// 2 and 3 as its completion does, so with both subscriptions active they are requested at each
// end.
void CharacterDecor::OnAnimationStart() {
  if (p_character != CHARACTER_ENUM::OLKA || !p_soundsHolder) return;
  if (Is(CurrentName(), AnimCollection::OLKA_DECOR::Decor_Car_Fun))
    p_soundsHolder->PlayQueueSound(std::vector<int>{2, 3});
}

}  // namespace game
