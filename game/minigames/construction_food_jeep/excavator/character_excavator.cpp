/*
 * Plays the animations and voices of one figure that gets freed. ExtendFuntionStart hooks two
 * listeners to the skeleton's state, and they pick a clip from the name of the animation on track
 * 0. StandUp adds a further completion listener that acts as a small state machine: the end of one
 * animation selects the next, until the figure walks and the caller's callback runs. p_charName
 * selects the branch throughout, and a character without a branch does nothing. The callback
 * therefore depends on completion events, so the skeleton needs a live state before StandUp is
 * called.
 */
#include "game/minigames/construction_food_jeep/excavator/character_excavator.h"

#include <cmath>
#include <numeric>
#include <vector>

#include "engine/core/transform.h"
#include "engine/reflect/enum_info.h"
#include "engine/skeleton/animation_state.h"
#include "game/foundation/anim_collection_characters.h"
#include "game/foundation/game_utils.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CharacterExcavator);

namespace {

using OLKA = AnimCollection::OLKA;
using DREK = AnimCollection::DREK;
using TANSU = AnimCollection::TANSU;

// The enumerator's spelling is the animation's name, so renaming an enumerator changes which
// animation is requested and which name the listeners match.
template <typename E>
std::string Name(E member) {
  return std::string(engine::EnumName(member));
}

constexpr float kVolume = 1.0f;
constexpr const char* kTansuWalk = "Decor_Car_Move";

}  // namespace

void CharacterExcavator::Reflect(engine::TypeBuilder<CharacterExcavator>& t) {
  t.Base<Character>()
      .Field("p_faceDirection", &CharacterExcavator::p_faceDirection, "the way the unmirrored figure looks")
      .Field("p_efxSparking", &CharacterExcavator::p_efxSparking, "shown once it stands up; optional")
      .Field("p_soundHolder", &CharacterExcavator::p_soundHolder, "its voices")
      .Method("SetAnimStart", &CharacterExcavator::SetAnimStart)
      .Method("SetAnimWalk", &CharacterExcavator::SetAnimWalk)
      .Method("TurnLeft", &CharacterExcavator::TurnLeft)
      .Method("TurnRight", &CharacterExcavator::TurnRight);
}

// Without a skeleton state the method leaves before subscribing, and the figure stays without
// voices. The sparkle is switched off before that check, so it starts hidden either way.
void CharacterExcavator::ExtendFuntionStart() {
  if (p_efxSparking) p_efxSparking->SetActive(false);
  if (p_skeAnim) p_audioController = p_skeAnim->gameObject()->GetComponent<AudioController>();
  engine::AnimationState* state = p_skeAnim ? p_skeAnim->state() : nullptr;
  if (state == nullptr) return;
  state->Start.Subscribe(this, [this](engine::TrackEntry&) { OnAnimationStart(); });
  state->Complete.Subscribe(this, [this](engine::TrackEntry&) { OnAnimationComplete(); });
}

// Gives an empty string when there is no skeleton, no state or nothing on track 0; an empty name
// matches none of the animation names compared here.
std::string CharacterExcavator::CurrentName() const {
  engine::AnimationState* state = p_skeAnim ? p_skeAnim->state() : nullptr;
  if (state == nullptr) return {};
  auto entry = state->GetCurrent(0);
  return entry ? entry->animationName() : std::string();
}

// Both ends are included: Voice(0, 2, true) builds the list 0, 1, 2 and lets the holder pick from
// it. lastClip must not be below firstClip, because the difference becomes the size of the vector.
void CharacterExcavator::Voice(int firstClip, int lastClip, bool forced) {
  if (!p_soundHolder) return;
  std::vector<int> clips(static_cast<std::size_t>(lastClip - firstClip + 1));
  std::iota(clips.begin(), clips.end(), firstClip);
  p_soundHolder->PlayRandomSounds(clips, kVolume, false, forced, false);
}

void CharacterExcavator::Voice(const std::string& clip, bool forced) {
  if (p_soundHolder) p_soundHolder->PlayDirectSound(clip, kVolume, false, forced, false);
}

// Handles the first sound of an animation. Happy and getting-up voices appear here and not in
// OnAnimationComplete, so they sound once per start, while the trapped animations appear in both.
void CharacterExcavator::OnAnimationStart() {
  const std::string current = CurrentName();
  switch (p_charName) {
    case CHARACTER_ENUM::OLKA:
      if (current == Name(OLKA::Olka_Hurt)) Voice(0, 1, false);
      if (current == Name(OLKA::Olka_Happy)) Voice("Laugh-Giggle-2-Ol", true);
      break;
    case CHARACTER_ENUM::DREK:
      if (current == Name(DREK::Drek_Fun)) Voice(0, 2, true);
      if (current == Name(DREK::Drek_QuayMongMong)) Voice("Moan-Dk", false);
      if (current == Name(DREK::Drek_QuayMongMong_Up)) Voice("Tired-Moan-Dk", true);
      break;
    case CHARACTER_ENUM::TANSU:
      if (current == Name(TANSU::Tan_Happy_Up)) Voice(0, 2, true);
      if (current == Name(TANSU::Tan_Faint)) Voice("Moan-Ta", false);
      break;
    default:
      break;
  }
}

// A looped animation completes at the end of each pass, so the moan is requested again for as long
// as the figure lies trapped. It stops by itself once another animation is current.
void CharacterExcavator::OnAnimationComplete() {
  const std::string current = CurrentName();
  switch (p_charName) {
    case CHARACTER_ENUM::OLKA:
      if (current == Name(OLKA::Olka_Hurt)) Voice(0, 1, false);
      break;
    case CHARACTER_ENUM::DREK:
      if (current == Name(DREK::Drek_QuayMongMong)) Voice("Moan-Dk", false);
      break;
    case CHARACTER_ENUM::TANSU:
      if (current == Name(TANSU::Tan_Faint)) Voice("Moan-Ta", false);
      break;
    default:
      break;
  }
}

void CharacterExcavator::SetAnimStart() {
  switch (p_charName) {
    case CHARACTER_ENUM::OLKA:
      return ChangeAnim(Name(OLKA::Olka_Hurt), true, false);
    case CHARACTER_ENUM::DREK:
      return ChangeAnim(Name(DREK::Drek_QuayMongMong), true, false);
    case CHARACTER_ENUM::TANSU:
      return ChangeAnim(Name(TANSU::Tan_Faint), true, false);
    default:
      return;
  }
}

void CharacterExcavator::SetAnimWalk() {
  switch (p_charName) {
    case CHARACTER_ENUM::OLKA:
      return ChangeAnim(Name(OLKA::Olka_Walk), true, false);
    case CHARACTER_ENUM::DREK:
      return ChangeAnim(Name(DREK::Dr_foodtruck_walk), true, false);
    case CHARACTER_ENUM::TANSU:
      return ChangeAnim(kTansuWalk, true, false);
    default:
      return;
  }
}

void CharacterExcavator::ShowSparkle() {
  if (p_efxSparking) p_efxSparking->SetActive(true);
}

// Starts the getting-up animation and leaves the rest to the completion listener. OLKA and TANSU
// go straight from it to their walk; DREK takes a turn in between. If there is no state, no
// listener is added and SetDestination does not run.
void CharacterExcavator::StandUp(std::function<void()> SetDestination) {
  engine::AnimationState* state = p_skeAnim ? p_skeAnim->state() : nullptr;
  if (state != nullptr) {
    state->Complete.Subscribe(
        this, [self = engine::Ref<CharacterExcavator>(this), SetDestination](engine::TrackEntry&) {
          if (!self) return;
          self->ShowSparkle();
          // Completions keep arriving while the walk loops, so the name is compared each time.
          // Once the walk is current no case matches, and SetDestination is not called again.
          const std::string current = self->CurrentName();
          switch (self->p_charName) {
            case CHARACTER_ENUM::OLKA:
              if (current == Name(OLKA::Olka_Stand)) {
                self->ChangeAnim(Name(OLKA::Olka_Walk), true, false);
                if (SetDestination) SetDestination();
              }
              break;
            case CHARACTER_ENUM::TANSU:
              if (current == Name(TANSU::Tan_Happy)) {
                self->ChangeAnim(kTansuWalk, true, false);
                if (SetDestination) SetDestination();
              }
              break;
            case CHARACTER_ENUM::DREK:
              if (current == Name(DREK::Drek_QuayMongMong_Up))
                self->ChangeAnim(Name(DREK::Drek_Fun), false, false);
              // Read again: the line above has just made "Drek_Fun" current.
              if (self->CurrentName() == Name(DREK::Drek_Fun)) {
                // The completion of Drek_QuayMongMong_Up passes through Drek_Fun to Drek_Xoay
                // within this one call. Drek_Run and the callback follow 0.5 seconds later,
                // whether or not Drek_Xoay has ended.
                self->ChangeAnim(Name(DREK::Drek_Xoay), false, false);
                GameUtils::DelayCallBack(*self, kHandOverDelay, [self, SetDestination] {
                  if (!self) return;
                  self->ChangeAnim(Name(DREK::Drek_Run), true, false);
                  if (SetDestination) SetDestination();
                });
              }
              break;
            default:
              break;
          }
        });
  }
  // The listener is in place before the animation starts, so its completion cannot be missed.
  switch (p_charName) {
    case CHARACTER_ENUM::OLKA:
      // Silences OLKA before she rises, so that a hurt voice still playing does not run on into
      // Olka_Stand.
      if (p_audioController) p_audioController->Reset();
      if (p_soundHolder) p_soundHolder->Stop();
      ChangeAnim(Name(OLKA::Olka_Stand), false, false);
      break;
    case CHARACTER_ENUM::DREK:
      ChangeAnim(Name(DREK::Drek_QuayMongMong_Up), false, false);
      break;
    case CHARACTER_ENUM::TANSU:
      ChangeAnim(Name(TANSU::Tan_Happy), false, false);
      break;
    default:
      break;
  }
}

// Here the walk belongs to subChar: this figure rises with Tan_Happy_Up, loops Tan_Happy for
// kHandOverDelay, then gives its place to the other one. SetDestination is thus called when
// subChar already stands there walking.
void CharacterExcavator::StandUp(CharacterExcavator& subChar, std::function<void()> SetDestination) {
  engine::AnimationState* state = p_skeAnim ? p_skeAnim->state() : nullptr;
  if (state != nullptr) {
    state->Complete.Subscribe(
        this, [self = engine::Ref<CharacterExcavator>(this), sub = engine::Ref<CharacterExcavator>(&subChar),
               SetDestination](engine::TrackEntry&) {
          if (!self) return;
          self->ShowSparkle();
          // Tan_Happy loops and completes again and again, but just the end of Tan_Happy_Up gets
          // past this test, so the hand-over is scheduled once.
          if (self->p_charName != CHARACTER_ENUM::TANSU || self->CurrentName() != Name(TANSU::Tan_Happy_Up))
            return;
          self->ChangeAnim(Name(TANSU::Tan_Happy), true, false);
          // Either figure may be gone when the delay ends, so both references are tested again
          // before use.
          GameUtils::DelayCallBack(*self, kHandOverDelay, [self, sub, SetDestination] {
            if (!self || !sub) return;
            // Switched on first: an inactive figure's skeleton is not built yet.
            sub->gameObject()->SetActive(true);
            sub->SetAnimWalk();
            sub->transform()->set_position(self->transform()->position());
            sub->SetSortingLayer(kFreedOrder);
            if (SetDestination) SetDestination();
            // This figure is hidden last, after its position has been copied and the walk has
            // begun. The manager's CheckFinish counts an inactive trapped figure as gone.
            self->gameObject()->SetActive(false);
          });
        });
  }
  if (p_charName == CHARACTER_ENUM::TANSU) ChangeAnim(Name(TANSU::Tan_Happy_Up), false, false);
}

void CharacterExcavator::Face(DIRECTION way) {
  engine::Vector3 scale = transform()->localScale();
  scale.x = p_faceDirection == way ? std::fabs(scale.x) : -scale.x;
  transform()->set_localScale(scale);
}

void CharacterExcavator::TurnLeft() { Face(DIRECTION::LEFT); }

void CharacterExcavator::TurnRight() { Face(DIRECTION::RIGHT); }

}  // namespace game
