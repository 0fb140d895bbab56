/*
 * Plays a controller's states on an object. Advance moves the clock, fires the events it passed,
 * takes at most one transition and writes the pose, while Play enters a state from outside. The
 * clock is not wrapped when a clip loops, so events, exit times and sampling each relate it to the
 * clip's duration themselves. Every entry into a state raises a counter, and comparing it with an
 * earlier copy shows whether an event handler switched state in the middle of a step.
 */
#include "engine/animator/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animator/animated_alpha.h"
#include "engine/animator/animator_controller.h"
#include "engine/animator/animator_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {

PIMBLE_REGISTER_COMPONENT(Animator);

namespace {
// A step that spans more passes than this only calls the last ones' events.
constexpr long kMaxPassesPerStep = 16;
}  // namespace

void Animator::Reflect(TypeBuilder<Animator>& t) {
  t.Field("controller", &Animator::controller, "the animator controller file")
      .Field("speed", &Animator::speed, "playback speed factor");
}

void Animator::Awake() {
  if (auto* system = Engine::current().Get<AnimatorSystem>()) system->Add(*this);
}

void Animator::OnDestroy() {
  if (auto* system = Engine::current().Get<AnimatorSystem>()) system->Remove(*this);
}

void Animator::Play(std::string_view stateName) {
  const int s = controller ? controller->FindState(stateName) : -1;
  if (s < 0) {
    LogWarning("animator on '{}': no state named '{}'", gameObject()->name(), stateName);
    return;
  }
  Enter(s);
  // Posing here spares the object a frame in its old pose. A disabled animator still changes state
  // but writes nothing.
  if (isActiveAndEnabled()) WritePose();
}

void Animator::Enter(int s) {
  state_ = s;
  time_ = 0.0f;
  // Events fire when their time is greater than the previous time, so starting below zero lets an
  // event at time 0 fire.
  lastTime_ = -1.0f;
  ++entered_;
}

std::string Animator::currentStateName() const {
  if (!controller || state_ < 0) return {};
  return controller->states[static_cast<std::size_t>(state_)].name;
}

void Animator::SetBool(std::string_view parameter, bool value) {
  for (auto& [name, v] : bools_) {
    if (name == parameter) {
      v = value;
      return;
    }
  }
  bools_.emplace_back(std::string(parameter), value);
}

bool Animator::GetBool(std::string_view parameter) const { return BoolValue(std::string(parameter)); }

// A value set at run time wins over the controller's default, and a name found in neither place
// reads as false.
bool Animator::BoolValue(const std::string& name) const {
  for (const auto& [n, v] : bools_) {
    if (n == name) return v;
  }
  if (controller) {
    for (const AnimatorParameter& p : controller->parameters) {
      if (p.name == name) return p.value;
    }
  }
  return false;
}

void Animator::Advance(float dt) {
  if (!isActiveAndEnabled() || !controller || controller->states.empty()) return;
  // Covers the first step and a controller swapped for one with fewer states.
  if (state_ < 0 || static_cast<std::size_t>(state_) >= controller->states.size())
    Enter(controller->defaultState);
  const std::uint64_t entry = entered_;
  const float from = lastTime_;
  time_ += dt * speed * controller->states[static_cast<std::size_t>(state_)].speed;
  // Stored before the events fire: a handler that calls Play resets this field, and a later write
  // would undo that.
  lastTime_ = time_;
  if (const AnimationClip* clip = controller->ClipOf(state_)) {
    if (!FireEvents(*clip, from, time_)) return;
  }
  // An event's handler may have switched state or turned the animator off.
  if (entry == entered_ && !isActiveAndEnabled()) return;
  // A transition taken here resets the clock, so the pose below is the new state's first one.
  if (entry == entered_) TakeTransition();
  WritePose();
}

bool Animator::FireEvents(const AnimationClip& clip, float from, float to) {
  const std::uint64_t entry = entered_;
  auto call = [&](const ClipEvent& e) {
    SendMessage(*gameObject(), e.function);
    // False stops the remaining events, since they belong to a state that was left or an animator
    // that was turned off.
    return entry == entered_ && isActiveAndEnabled();
  };
  const float d = clip.duration;
  // A looping clip without length also goes this way, which avoids dividing by zero below.
  if (!clip.loop || d <= 0.0f) {
    for (const ClipEvent& e : clip.events) {
      if (e.time > from && e.time <= to && e.time <= std::max(d, 0.0f) && !call(e)) return false;
    }
    return true;
  }
  const long last = static_cast<long>(std::floor(to / d));
  // With a 1 s clip, a step from 0.9 to 1.2 visits passes 0 and 1, so events at 0.95 and 0.1 both
  // fire. A step from 0 to 100 starts at pass 84. The inner max keeps the initial -1 from starting
  // at pass -1.
  long pass = std::max(static_cast<long>(std::floor(std::max(from, 0.0f) / d)), last - kMaxPassesPerStep);
  for (; pass <= last; ++pass) {
    const float start = static_cast<float>(pass) * d;
    for (const ClipEvent& e : clip.events) {
      const float t = start + std::min(e.time, d);
      if (t > from && t <= to && !call(e)) return false;
    }
  }
  return true;
}

bool Animator::TakeTransition() {
  const AnimationClip* clip = controller->ClipOf(state_);
  // Exit times are measured in passes: 1.5 s into a 2 s clip is 0.75. A state without a clip or
  // length counts as finished once its clock has moved.
  const float passes = clip != nullptr && clip->duration > 0 ? time_ / clip->duration
                       : time_ > 0                           ? 1.0f
                                                             : 0.0f;
  for (const AnimatorTransition& t : controller->transitions) {
    if (t.from >= 0 && t.from != state_) continue;
    // Without this, an any-state transition would restart its own target on every step while its
    // conditions hold.
    if (t.from < 0 && t.to == state_) continue;
    if (t.hasExitTime && passes < t.exitTime) continue;
    const bool hold =
        std::all_of(t.conditions.begin(), t.conditions.end(),
                    [&](const TransitionCondition& c) { return BoolValue(c.parameter) == c.value; });
    if (!hold) continue;
    Enter(t.to);
    return true;
  }
  return false;
}

void Animator::WritePose() {
  const AnimationClip* clip = controller ? controller->ClipOf(state_) : nullptr;
  if (clip == nullptr) return;
  float t = time_;
  // A looping clip at 2.5 s with a 1 s duration samples 0.5; one that does not loop holds its end.
  if (clip->loop && clip->duration > 0) t = std::fmod(time_, clip->duration);
  if (!clip->loop) t = std::min(t, clip->duration);
  for (const AnimationCurve& curve : clip->curves) {
    Transform* target = curve.path.empty() ? transform() : transform()->Find(curve.path);
    if (target == nullptr) continue;
    const float v = curve.Sample(t);
    // Reading the current values first preserves the axes this curve does not drive, including
    // those set by earlier curves.
    Vector3 p = target->localPosition();
    Vector3 s = target->localScale();
    Vector3 e = target->localEulerAngles();
    switch (curve.property) {
      case AnimatedProperty::PositionX:
        p.x = v;
        break;
      case AnimatedProperty::PositionY:
        p.y = v;
        break;
      case AnimatedProperty::PositionZ:
        p.z = v;
        break;
      case AnimatedProperty::ScaleX:
        s.x = v;
        break;
      case AnimatedProperty::ScaleY:
        s.y = v;
        break;
      case AnimatedProperty::ScaleZ:
        s.z = v;
        break;
      case AnimatedProperty::RotationZ:
        e.z = v;
        break;
      case AnimatedProperty::Alpha:
        for (IAnimatedAlpha* a : target->gameObject()->GetComponents<IAnimatedAlpha>())
          a->SetAnimatedAlpha(v);
        // Continues the curve loop, skipping the transform writes below.
        continue;
      case AnimatedProperty::Active:
        target->gameObject()->SetActive(v >= 0.5f);
        continue;
    }
    target->set_localPosition(p);
    target->set_localScale(s);
    target->set_localEulerAngles(e);
  }
}

}  // namespace engine
