/*
 * Poses a skeleton from keyed timelines. Apply samples each timeline and mixes the result into the
 * bone or slot it targets; ResetUnsharedToSetup moves what the other animation leaves alone back
 * towards the setup pose. Apart from attachments, both start from the current values, so the
 * result depends on what was applied before.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>

#include "engine/skeleton/skeleton.h"

namespace engine {

namespace {

/// The timeline's values at `time`: clamped to the first and last keys,
/// linear between keys unless the earlier one is stepped.
std::array<float, 4> Sample(const Timeline& tl, float time, const Keyframe** at) {
  const auto& keys = tl.keys;
  // Finds the first key later than `time`, so a key exactly at `time` counts as the earlier one.
  // With keys of 10 at 1 s and 20 at 3 s, time 1.5 gives t = 0.25 and the value 12.5.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys.begin()) {
    *at = &keys.front();
    return keys.front().values;
  }
  const Keyframe& prev = *(next - 1);
  *at = &prev;
  if (next == keys.end() || prev.stepped) return prev.values;
  const float span = next->time - prev.time;
  const float t = span > 0.0f ? (time - prev.time) / span : 0.0f;
  std::array<float, 4> out{};
  for (std::size_t i = 0; i < 4; ++i) out[i] = prev.values[i] + (next->values[i] - prev.values[i]) * t;
  return out;
}

float Mix(float from, float to, float alpha) { return from + (to - from) * alpha; }

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time, float alpha) const {
  auto& bones = skeleton.bones();
  auto& slots = skeleton.slots();
  for (const Timeline& tl : timelines) {
    const Keyframe* key = nullptr;
    const std::array<float, 4> v = Sample(tl, time, &key);
    const auto target = static_cast<std::size_t>(tl.target);
    switch (tl.kind) {
      case TimelineKind::BoneTranslate: {
        Bone& b = bones[target];
        // With a setup x of 10, a key of 5 and a current x of 11, alpha 0.5 gives 11 + (15 - 11) *
        // 0.5 = 13; alpha 1 gives 15 whatever the current x.
        b.x = Mix(b.x, b.data().x + v[0], alpha);
        b.y = Mix(b.y, b.data().y + v[1], alpha);
        break;
      }
      case TimelineKind::BoneRotate: {
        Bone& b = bones[target];
        b.rotation = Mix(b.rotation, b.data().rotation + v[0], alpha);
        break;
      }
      case TimelineKind::BoneScale: {
        Bone& b = bones[target];
        b.scaleX = Mix(b.scaleX, b.data().scaleX * v[0], alpha);
        b.scaleY = Mix(b.scaleY, b.data().scaleY * v[1], alpha);
        break;
      }
      case TimelineKind::SlotColor: {
        Slot& s = slots[target];
        s.color = Color::Lerp(s.color, Color{v[0], v[1], v[2], v[3]}, alpha);
        break;
      }
      case TimelineKind::SlotAttachment: {
        Slot& s = slots[target];
        // An attachment cannot be mixed, so it switches at once, whatever alpha is.
        s.set_attachment(key->attachment.empty() ? nullptr
                                                 : skeleton.GetAttachment(tl.target, key->attachment));
        break;
      }
    }
  }
}

void Animation::ResetUnsharedToSetup(Skeleton& skeleton, const Animation& other, float alpha) const {
  auto& bones = skeleton.bones();
  auto& slots = skeleton.slots();
  for (const Timeline& tl : timelines) {
    // Properties the other animation drives are left to its own Apply; pulling them to the setup
    // pose as well would disturb the mix.
    if (other.Drives(tl.PropertyId())) continue;
    const auto target = static_cast<std::size_t>(tl.target);
    switch (tl.kind) {
      case TimelineKind::BoneTranslate: {
        Bone& b = bones[target];
        b.x = Mix(b.x, b.data().x, alpha);
        b.y = Mix(b.y, b.data().y, alpha);
        break;
      }
      case TimelineKind::BoneRotate:
        bones[target].rotation = Mix(bones[target].rotation, bones[target].data().rotation, alpha);
        break;
      case TimelineKind::BoneScale: {
        Bone& b = bones[target];
        b.scaleX = Mix(b.scaleX, b.data().scaleX, alpha);
        b.scaleY = Mix(b.scaleY, b.data().scaleY, alpha);
        break;
      }
      case TimelineKind::SlotColor:
        slots[target].color = Color::Lerp(slots[target].color, slots[target].data().color, alpha);
        break;
      case TimelineKind::SlotAttachment:
        // The slot keeps its attachment through a partial reset and returns to the setup one only
        // at full alpha.
        if (alpha >= 1.0f) {
          const SlotData& sd = slots[target].data();
          slots[target].set_attachment(
              sd.attachment.empty() ? nullptr : skeleton.GetAttachment(sd.index, sd.attachment));
        }
        break;
    }
  }
}

bool Animation::Drives(std::uint32_t propertyId) const {
  // Binary search needs propertyIds in ascending order and in step with the timelines; an id
  // missing there counts as not driven.
  return std::binary_search(propertyIds.begin(), propertyIds.end(), propertyId);
}

}  // namespace engine
