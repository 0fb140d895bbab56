#pragma once

// AnimatorController: the data an Animator plays: clips (duration, loop,
// curves of the properties they animate, events naming a method), states
// by name that each play a clip, bool parameters and transitions. Read
// from JSON (a file of the content folder, {"asset": "animators/x.json"}
// in scene data):
//
//   {"defaultState": "Expand",
//    "parameters": {"IsScale": false},
//    "clips": {"Expand": {"duration": 0.5, "loop": false,
//                "curves": [{"path": "", "property": "scale.x",
//                            "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}],
//                "events": [{"time": 0.5, "function": "OnCompleteTransition"}]}},
//    "states": [{"name": "Expand", "clip": "Expand", "speed": 1}],
//    "transitions": [{"from": "Expand", "to": "Loop", "exitTime": 1},
//                    {"from": "*", "to": "Close", "conditions": [{"parameter": "IsScale", "value": true}]}]}
//
// Curve properties: "position.x|y|z" and "scale.x|y|z" (local), "rotation.z"
// (local degrees), "alpha" (every IAnimatedAlpha component of the object),
// "active" (the object, on at 0.5 and above). "path" names a descendant of
// the animator's object ("Body/Arm"), "" the object itself. Keys are linear
// unless "curve": "stepped". A transition fires when all its conditions
// hold and, with "exitTime" (in passes of the clip, e.g. 1 = at its end),
// once that much has played; "from": "*" is any state.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatedProperty {
  PositionX,
  PositionY,
  PositionZ,
  ScaleX,
  ScaleY,
  ScaleZ,
  RotationZ,
  Alpha,
  Active
};

struct CurveKey {
  float time = 0.0f;     ///< seconds into the clip
  float value = 0.0f;    ///< property value
  bool stepped = false;  ///< hold until the next key
};

struct AnimationCurve {
  std::string path;                                         ///< descendant path; "" the animator's object
  AnimatedProperty property = AnimatedProperty::PositionX;  ///< what it drives
  std::vector<CurveKey> keys;                               ///< ascending by time, never empty

  float Sample(float time) const;
};

struct ClipEvent {
  float time = 0.0f;     ///< seconds into the clip
  std::string function;  ///< parameterless method called on the object's components
};

struct AnimationClip {
  std::string name;                    ///< as states name it
  float duration = 0.0f;               ///< seconds of one pass
  bool loop = false;                   ///< repeat
  std::vector<AnimationCurve> curves;  ///< only these properties are written
  std::vector<ClipEvent> events;       ///< ascending by time
};

struct AnimatorStateData {
  std::string name;    ///< what Play names
  int clip = -1;       ///< index into the controller's clips; -1: an empty state
  float speed = 1.0f;  ///< playback speed factor
};

struct TransitionCondition {
  std::string parameter;  ///< bool parameter name
  bool value = true;      ///< value it must have
};

struct AnimatorTransition {
  int from = -1;                                ///< state index; -1: any state
  int to = 0;                                   ///< state index
  std::vector<TransitionCondition> conditions;  ///< all must hold
  bool hasExitTime = false;                     ///< wait for `exitTime`
  float exitTime = 1.0f;                        ///< passes of the clip played before it may fire
};

struct AnimatorParameter {
  std::string name;    ///< as SetBool names it
  bool value = false;  ///< default
};

class AnimatorController {
 public:
  std::string name;                             ///< file name
  std::vector<AnimationClip> clips;             ///< in file order
  std::vector<AnimatorStateData> states;        ///< in file order
  int defaultState = 0;                         ///< entered first
  std::vector<AnimatorParameter> parameters;    ///< bools with defaults
  std::vector<AnimatorTransition> transitions;  ///< checked in file order

  int FindState(std::string_view stateName) const;
  const AnimationClip* ClipOf(int state) const;

  /// Reads controller JSON; null and an error naming `sourceName` when the
  /// text is not valid.
  static std::shared_ptr<const AnimatorController> Parse(std::string_view text, std::string_view sourceName,
                                                         std::string& error);
};

}  // namespace engine
