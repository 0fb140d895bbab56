#pragma once

// Animation: named, timed changes of a skeleton's bones and slots, and the
// user events it raises on the way. Bone keys are relative to the setup
// pose (translate and rotate add to it, scale multiplies it); slot keys
// are absolute. Between keys values are linear unless a key is stepped.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Skeleton;

/// What a timeline drives.
enum class TimelineKind : std::uint8_t {
  BoneTranslate,   ///< bone x, y (offset from the setup pose)
  BoneRotate,      ///< bone rotation in degrees (offset from the setup pose)
  BoneScale,       ///< bone scale x, y (factor of the setup pose)
  SlotColor,       ///< slot colour r, g, b, a
  SlotAttachment,  ///< slot attachment by name (stepped)
};

/// One key of a timeline.
struct Keyframe {
  float time = 0.0f;              ///< seconds from the animation's start
  std::array<float, 4> values{};  ///< as many as the kind uses
  bool stepped = false;           ///< hold this value until the next key
  std::string attachment;         ///< attachment keys only; empty hides
};

/// The keys of one property of one bone or slot, ascending by time.
struct Timeline {
  TimelineKind kind = TimelineKind::BoneTranslate;  ///< the property
  int target = 0;                                   ///< bone or slot index
  std::vector<Keyframe> keys;                       ///< never empty

  /// A key that identifies the property (kind and target) for comparisons.
  std::uint32_t PropertyId() const {
    return (static_cast<std::uint32_t>(kind) << 24) | static_cast<std::uint32_t>(target);
  }
};

/// A user event as declared by the skeleton: its name and default values.
struct EventData {
  std::string name;         ///< how handlers tell events apart
  int intValue = 0;         ///< default integer payload
  float floatValue = 0.0f;  ///< default float payload
  std::string stringValue;  ///< default text payload
  std::string audioPath;    ///< a sound the event stands for; empty: none
  float volume = 1.0f;      ///< sound volume, 0 to 1
  float balance = 0.0f;     ///< sound balance, -1 left to 1 right
};

/// A user event placed on an animation's time line, or as delivered.
struct SkeletonEvent {
  const EventData* data = nullptr;  ///< the declared event (never null when delivered)
  float time = 0.0f;                ///< seconds into the animation
  int intValue = 0;                 ///< integer payload
  float floatValue = 0.0f;          ///< float payload
  std::string stringValue;          ///< text payload
  float volume = 1.0f;              ///< sound volume
  float balance = 0.0f;             ///< sound balance
};

class Animation {
 public:
  std::string name;                   ///< as the game plays it
  float duration = 0.0f;              ///< seconds of one pass
  std::vector<Timeline> timelines;    ///< in file order
  std::vector<SkeletonEvent> events;  ///< ascending by time

  /// Poses the skeleton at `time` seconds (already wrapped for loops),
  /// mixing each driven property from its current value by `alpha` (0..1).
  void Apply(Skeleton& skeleton, float time, float alpha) const;
  /// Moves the properties this animation drives, but `other` does not, back
  /// towards the setup pose by `alpha`: what a replaced animation leaves.
  void ResetUnsharedToSetup(Skeleton& skeleton, const Animation& other, float alpha) const;
  /// Whether some timeline drives the property.
  bool Drives(std::uint32_t propertyId) const;

  /// Sorted property ids (filled by the loader).
  std::vector<std::uint32_t> propertyIds;
};

}  // namespace engine
