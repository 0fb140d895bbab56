/*
 * Plays animations on a figure and walks it to a point. The animation and show operations call
 * Wire first, so they also work before Start. SetDestination only stores the goal; FixedUpdate
 * then moves the figure until it is near enough and calls back. m_isMoving gates the walk, so the
 * stored callback does not run again until another walk is set.
 */
#include "game/minigames/kit/character.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/skeleton/animation_state.h"
#include "game/minigames/kit/vector_steps.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Character);

namespace {
// Where a substitute skeleton waits while the main one is shown.
constexpr engine::Vector3 kParked{0.0f, -9999.0f, 0.0f};

// Only track 0 is replaced; without clearState, animations on other tracks are left alone.
void Play(engine::SkeletonComponent* skeleton, const std::string& name, bool loop, bool clearState) {
  if (skeleton == nullptr) return;
  engine::AnimationState* state = skeleton->state();
  if (state == nullptr) return;
  if (clearState) state->ClearTracks();
  state->SetAnimation(0, name, loop);
}
}  // namespace

void Character::Reflect(engine::TypeBuilder<Character>& t) {
  t.Field("p_charName", &Character::p_charName, "which character this figure is")
      .Field("p_speed", &Character::p_speed, "walking speed in world units per second")
      .Field("p_skeAnim", &Character::p_skeAnim, "main skeleton; the own object's when unset")
      .Field("p_subSkeAnim", &Character::p_subSkeAnim, "substitute skeleton shown in place of the main one")
      .Field("p_bound", &Character::p_bound, "hit box of the figure")
      .Method("ShowMainAnim", &Character::ShowMainAnim)
      .Method("ShowSubAnim", &Character::ShowSubAnim);
}

void Character::Wire() {
  if (m_wired) return;
  // Set before the work, because ShowMainAnim below calls Wire again and would recurse without
  // end. Skeletons assigned after this point do not have their renderer or sound picked up.
  m_wired = true;
  if (!p_skeAnim) p_skeAnim = gameObject()->GetComponent<engine::SkeletonComponent>();
  if (p_skeAnim) {
    m_meshMainAnim = p_skeAnim->gameObject()->GetComponent<engine::SkeletonComponent>();
    m_audioController = p_skeAnim->gameObject()->GetComponent<AudioController>();
  }
  if (p_subSkeAnim) {
    m_meshSubAnim = p_subSkeAnim->gameObject()->GetComponent<engine::SkeletonComponent>();
    m_subAudioController = p_subSkeAnim->gameObject()->GetComponent<AudioController>();
    ShowMainAnim();
  }
}

void Character::Start() {
  Wire();
  // Last, so a subclass starts on a wired kit.
  ExtendFuntionStart();
}

// A null target returns before anything changes, so a walk under way keeps its goal and callback.
void Character::SetDestination(engine::Transform* des, bool lockY, std::function<void()> callback) {
  if (des == nullptr) return;
  m_isMoving = true;
  m_destination = des->position();
  if (lockY) m_destination.y = transform()->position().y;
  m_callback = std::move(callback);
}

void Character::FixedUpdate() {
  if (!m_isMoving) return;
  const engine::Vector3 here = transform()->position();
  // The walk ends near the goal without snapping to it: at 4 units a step, 12 away becomes 8, then
  // 4, and the next step reports arrival.
  if (engine::Vector3::Distance(here, m_destination) > kArriveDistance) {
    transform()->set_position(
        VectorSteps::MoveTowards(here, m_destination, p_speed * engine::Time::fixedDeltaTime()));
  } else {
    // Cleared first: the callback may start the next walk at once.
    m_isMoving = false;
    if (m_callback) {
      // A copy, since the callback may call SetDestination and replace m_callback while it is
      // still running.
      const std::function<void()> callback = m_callback;
      callback();
    }
  }
  ExtendFuntionFixedUpdate();
}

void Character::ChangeAnim(const std::string& animName, bool loop, bool clearState) {
  Wire();
  Play(p_skeAnim.get(), animName, loop, clearState);
}

void Character::ChangeSubAnim(const std::string& animName, bool loop, bool clearState) {
  Wire();
  Play(p_subSkeAnim.get(), animName, loop, clearState);
}

void Character::ShowMainAnim() {
  Wire();
  if (p_skeAnim) p_skeAnim->set_enabled(true);
  if (m_meshMainAnim) m_meshMainAnim->renderer().enabled = true;
  if (m_audioController) m_audioController->UnMute();
  if (p_subSkeAnim) {
    // Moved far down rather than disabled, so the substitute's component stays as it was while
    // parked.
    p_subSkeAnim->transform()->set_localPosition(kParked);
    if (m_subAudioController) m_subAudioController->Mute();
  }
}

// Without a substitute the figure is left hidden and muted until ShowMainAnim.
void Character::ShowSubAnim() {
  Wire();
  if (p_skeAnim) p_skeAnim->set_enabled(false);
  if (m_meshMainAnim) m_meshMainAnim->renderer().enabled = false;
  if (m_audioController) m_audioController->Mute();
  if (p_subSkeAnim) {
    p_subSkeAnim->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
    if (m_subAudioController) m_subAudioController->UnMute();
  }
}

// Looks the skeleton up on the own object at each call, so it needs no wiring, and it does not
// reach p_skeAnim when that sits on another object.
void Character::SetSortingLayer(int value) {
  if (auto* renderer = gameObject()->GetComponent<engine::SkeletonComponent>())
    renderer->renderer().sortingOrder = value;
}

void Character::SetSortingLayer(const std::string& name) {
  if (auto* renderer = gameObject()->GetComponent<engine::SkeletonComponent>())
    renderer->renderer().sortingLayerName = name;
}

}  // namespace game
