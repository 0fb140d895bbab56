/*
 * Builds a controller from JSON text and answers its state, clip and curve lookups. Parse reads
 * parameters, clips, states, the default state and then transitions, because each later section
 * refers by name to earlier ones and those names become indices. One reader object carries the
 * failure state through all the helpers, and a failure anywhere discards the half-built
 * controller. The file loader at the end wraps Parse and is registered during static
 * initialisation.
 */
#include "engine/animator/animator_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/skeleton/json_reader.h"
#include "engine/storage/file_io.h"
#include "engine/storage/resources.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Applies per list, not per file: every clip may have this many curves, and every curve this many
// keys.
constexpr std::size_t kMaxItems = 10000;

// The array size must equal the number of rows. A spare row would have an empty name and so match
// a curve that gives no property.
constexpr std::array<std::pair<std::string_view, AnimatedProperty>, 9> kProperties{{
    {"position.x", AnimatedProperty::PositionX},
    {"position.y", AnimatedProperty::PositionY},
    {"position.z", AnimatedProperty::PositionZ},
    {"scale.x", AnimatedProperty::ScaleX},
    {"scale.y", AnimatedProperty::ScaleY},
    {"scale.z", AnimatedProperty::ScaleZ},
    {"rotation.z", AnimatedProperty::RotationZ},
    {"alpha", AnimatedProperty::Alpha},
    {"active", AnimatedProperty::Active},
}};

// A curve that passes has at least one key and times in ascending order, and Sample relies on
// both.
bool ReadCurve(JsonReader& in, const Json& jc, const std::string& where, AnimationCurve& curve) {
  if (!jc.is_object()) {
    in.Fail(where + ": must be an object");
    return false;
  }
  curve.path = in.Text(jc, "path", "", where);
  const std::string property = in.Text(jc, "property", "", where);
  auto it = std::find_if(kProperties.begin(), kProperties.end(),
                         [&](const auto& p) { return p.first == property; });
  if (it == kProperties.end()) {
    in.Fail(where + ": unknown property '" + property + "'");
    return false;
  }
  curve.property = it->second;
  const Json* keys = in.Array(jc, "keys", false, where);
  if (keys == nullptr) return false;
  if (keys->empty() || keys->size() > kMaxItems) {
    in.Fail(where + ": needs between 1 and " + std::to_string(kMaxItems) + " keys");
    return false;
  }
  for (const Json& jk : *keys) {
    if (!jk.is_object()) {
      in.Fail(where + ": each key must be an object");
      return false;
    }
    CurveKey k;
    k.time = in.Number(jk, "time", 0, where);
    k.value = in.Number(jk, "value", 0, where);
    const std::string shape = in.Text(jk, "curve", "linear", where);
    if (shape != "linear" && shape != "stepped") in.Fail(where + ": curve must be \"linear\" or \"stepped\"");
    k.stepped = shape == "stepped";
    // Stops before a key with an unreadable field can be compared or stored.
    if (!in.ok()) return false;
    // Equal times are allowed and make a jump: with values 1 and 3 both at 0.5, the curve
    // approaches 1 just before 0.5 and gives 3 at 0.5.
    if (k.time < 0 || (!curve.keys.empty() && k.time < curve.keys.back().time)) {
      in.Fail(where + ": key times must be ascending from 0");
      return false;
    }
    curve.keys.push_back(k);
  }
  return true;
}

bool ReadClip(JsonReader& in, const std::string& name, const Json& jc, AnimationClip& clip) {
  const std::string where = "clip '" + name + "'";
  if (!jc.is_object()) {
    in.Fail(where + ": must be an object");
    return false;
  }
  clip.name = name;
  clip.duration = in.Number(jc, "duration", 0, where);
  clip.loop = in.Bool(jc, "loop", false, where);
  if (in.ok() && clip.duration < 0) in.Fail(where + ": duration must not be negative");
  if (const Json* curves = in.Array(jc, "curves", true, where)) {
    if (curves->size() > kMaxItems) in.Fail(where + ": too many curves");
    // The ok test also skips the loop when the list was just found too long.
    for (std::size_t i = 0; in.ok() && i < curves->size(); ++i) {
      AnimationCurve curve;
      if (!ReadCurve(in, (*curves)[i], where + ", curve " + std::to_string(i), curve)) return false;
      clip.curves.push_back(std::move(curve));
    }
  }
  if (const Json* events = in.Array(jc, "events", true, where)) {
    if (events->size() > kMaxItems) in.Fail(where + ": too many events");
    for (std::size_t i = 0; in.ok() && i < events->size(); ++i) {
      const Json& je = (*events)[i];
      const std::string ew = where + ", event " + std::to_string(i);
      if (!je.is_object()) {
        in.Fail(ew + ": must be an object");
        return false;
      }
      ClipEvent e;
      e.time = in.Number(je, "time", 0, ew);
      e.function = in.Text(je, "function", "", ew);
      if (in.ok() && (e.function.empty() || e.time < 0)) in.Fail(ew + ": needs a function and a time from 0");
      clip.events.push_back(std::move(e));
    }
    // Events may stand in any order in the file, unlike keys. The stable sort keeps file order
    // among events at the same time, which is the order their handlers are called in.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  }
  return in.ok();
}

bool ReadTransition(JsonReader& in, AnimatorController& c, const Json& jt, const std::string& where) {
  if (!jt.is_object()) {
    in.Fail(where + ": must be an object");
    return false;
  }
  AnimatorTransition t;
  const std::string from = in.Text(jt, "from", "*", where);
  const std::string to = in.Text(jt, "to", "", where);
  // The index -1 means any state, but FindState also returns it for an unknown name, so the check
  // below compares the text as well.
  t.from = from == "*" ? -1 : c.FindState(from);
  t.to = c.FindState(to);
  if (in.ok() && from != "*" && t.from < 0) in.Fail(where + ": unknown state '" + from + "'");
  if (in.ok() && t.to < 0) in.Fail(where + ": unknown state '" + to + "'");
  // Whether the key is present has to be recorded separately, because the default of 1, the end of
  // the first pass, looks like a given value.
  t.hasExitTime = jt.contains("exitTime");
  t.exitTime = in.Number(jt, "exitTime", 1, where);
  if (const Json* conditions = in.Array(jt, "conditions", true, where)) {
    for (const Json& jc : *conditions) {
      if (!jc.is_object()) {
        in.Fail(where + ": each condition must be an object");
        return false;
      }
      TransitionCondition cond;
      cond.parameter = in.Text(jc, "parameter", "", where);
      cond.value = in.Bool(jc, "value", true, where);
      // A misspelled parameter would otherwise quietly read as false in the animator, so it is
      // refused here.
      const bool known = std::any_of(c.parameters.begin(), c.parameters.end(),
                                     [&](const AnimatorParameter& p) { return p.name == cond.parameter; });
      if (in.ok() && !known) in.Fail(where + ": unknown parameter '" + cond.parameter + "'");
      t.conditions.push_back(std::move(cond));
    }
  }
  if (!in.ok()) return false;
  // An empty condition list counts as fulfilled, so such a transition would fire on the first step
  // in its source state.
  if (!t.hasExitTime && t.conditions.empty()) {
    in.Fail(where + ": needs conditions or an exit time");
    return false;
  }
  c.transitions.push_back(std::move(t));
  return true;
}

}  // namespace

float AnimationCurve::Sample(float time) const {
  // Finds the first key later than the time. With keys (0, 10) and (2, 20), time 0.5 gives 10 + 10
  // * 0.5 / 2 = 12.5. Times before the first key or after the last hold that key's value, and a
  // stepped key holds its own until the next.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
  if (next == keys.begin()) return keys.front().value;
  const CurveKey& prev = *(next - 1);
  if (next == keys.end() || prev.stepped) return prev.value;
  const float span = next->time - prev.time;
  return span > 0 ? prev.value + (next->value - prev.value) * (time - prev.time) / span : prev.value;
}

// A linear search returning the first match, or -1. Parse also uses it on the partly filled list
// to detect duplicate names.
int AnimatorController::FindState(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

// Null for an index out of range and for a state without a clip. The pointer leads into this
// controller's own list, so it must not outlive the controller.
const AnimationClip* AnimatorController::ClipOf(int state) const {
  if (state < 0 || static_cast<std::size_t>(state) >= states.size()) return nullptr;
  const int clip = states[static_cast<std::size_t>(state)].clip;
  return clip < 0 ? nullptr : &clips[static_cast<std::size_t>(clip)];
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text,
                                                                    std::string_view sourceName,
                                                                    std::string& error) {
  JsonReader in(sourceName);
  auto c = std::make_shared<AnimatorController>();
  c->name = std::string(sourceName);
  // The last argument turns exceptions off, so malformed text comes back as a discarded value and
  // is reported like other failures.
  const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) in.Fail("not a JSON object");
  if (in.ok()) {
    if (const Json* params = in.Object(root, "parameters", true, "parameters")) {
      for (const auto& [name, value] : params->items()) {
        if (!value.is_boolean()) {
          in.Fail("parameter '" + name + "': only bool parameters are supported");
          break;
        }
        c->parameters.push_back({name, value.get<bool>()});
      }
    }
  }
  if (in.ok()) {
    if (const Json* clips = in.Object(root, "clips", true, "clips")) {
      if (clips->size() > kMaxItems) in.Fail("clips: too many entries");
      for (const auto& [name, jc] : clips->items()) {
        AnimationClip clip;
        if (!in.ok() || !ReadClip(in, name, jc, clip)) break;
        c->clips.push_back(std::move(clip));
      }
    }
  }
  // Stays null after an earlier failure, which keeps the loop below from running.
  const Json* states = in.ok() ? in.Array(root, "states", false, "states") : nullptr;
  if (states != nullptr && (states->empty() || states->size() > kMaxItems))
    in.Fail("states: needs at least one");
  for (std::size_t i = 0; states != nullptr && in.ok() && i < states->size(); ++i) {
    const Json& js = (*states)[i];
    const std::string where = "state " + std::to_string(i);
    if (!js.is_object()) {
      in.Fail(where + ": must be an object");
      break;
    }
    AnimatorStateData s;
    s.name = in.Text(js, "name", "", where);
    const std::string clip = in.Text(js, "clip", "", where);
    s.speed = in.Number(js, "speed", 1, where);
    // The state is not in the list yet, so a match can only be an earlier one with the same name.
    if (in.ok() && (s.name.empty() || c->FindState(s.name) >= 0))
      in.Fail(where + ": needs a name of its own");
    if (!clip.empty()) {
      auto it = std::find_if(c->clips.begin(), c->clips.end(),
                             [&](const AnimationClip& k) { return k.name == clip; });
      // An unknown clip leaves an index one past the end, but the recorded failure means no caller
      // receives it.
      if (it == c->clips.end()) in.Fail("state '" + s.name + "': unknown clip '" + clip + "'");
      s.clip = static_cast<int>(it - c->clips.begin());
    }
    c->states.push_back(std::move(s));
  }
  if (in.ok()) {
    // A file that names no default starts in its first state.
    const std::string def =
        in.Text(root, "defaultState", c->states.empty() ? "" : c->states[0].name, "defaultState");
    c->defaultState = c->FindState(def);
    if (in.ok() && c->defaultState < 0) in.Fail("defaultState: unknown state '" + def + "'");
  }
  if (in.ok()) {
    if (const Json* transitions = in.Array(root, "transitions", true, "transitions")) {
      if (transitions->size() > kMaxItems) in.Fail("transitions: too many entries");
      // Comes last because a transition may refer to any state, including ones listed after its
      // source.
      for (std::size_t i = 0; in.ok() && i < transitions->size(); ++i) {
        if (!ReadTransition(in, *c, (*transitions)[i], "transition " + std::to_string(i))) break;
      }
    }
  }
  // The caller's error text is written only on this path and is left alone on success.
  if (!in.ok()) {
    error = in.error();
    return nullptr;
  }
  return c;
}

namespace {

std::shared_ptr<void> LoadControllerFile(const std::filesystem::path& file) {
  auto text = ReadWholeFile(file);
  // Preset for the case where the file gives no text; when Parse fails it replaces this with its
  // own message.
  std::string error = file.string() + ": cannot read the animator file";
  auto controller = text ? AnimatorController::Parse(*text, file.string(), error) : nullptr;
  if (!controller) {
    LogError("{}", error);
    return nullptr;
  }
  // A pointer to const cannot convert to the void pointer the loader returns, so the const is cast
  // away for the handover.
  return std::const_pointer_cast<AnimatorController>(controller);
}

// Parsing touches no engine state, so scene reads may run it on their worker.
[[maybe_unused]] const bool kLoaderRegistered = [] {
  // The controller type is the key, and the same function serves as both loaders.
  RegisterAssetLoader(typeid(AnimatorController), LoadControllerFile, LoadControllerFile);
  return true;
}();

}  // namespace

}  // namespace engine
