#pragma once

// SkeletonData: what a skeleton file describes, immutable once loaded and
// shared by every skeleton built from it. Lengths are already multiplied
// by the load scale.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/skeleton/animation.h"

namespace engine {

class Atlas;

struct BoneData {
  int index = 0;              ///< position in the data's bones (parents come first)
  std::string name;           ///< unique within the skeleton
  int parent = -1;            ///< index of the parent bone; -1 for the root
  std::vector<int> children;  ///< child indices in data order
  float x = 0.0f;             ///< setup local x
  float y = 0.0f;             ///< setup local y
  float rotation = 0.0f;      ///< setup local rotation, degrees counter-clockwise
  float scaleX = 1.0f;        ///< setup local scale x
  float scaleY = 1.0f;        ///< setup local scale y
};

struct SlotData {
  int index = 0;           ///< position in the data's slots (the draw order)
  std::string name;        ///< unique; may contain '/'
  int bone = 0;            ///< index of the bone it hangs on
  Color color;             ///< setup colour (white)
  std::string attachment;  ///< setup attachment name; empty: none
};

/// A textured rectangle placed relative to its slot's bone.
struct RegionAttachment {
  std::string name;       ///< the name slots and keys use
  std::string path;       ///< atlas region name or image content path
  float x = 0.0f;         ///< centre offset from the bone
  float y = 0.0f;         ///< centre offset from the bone
  float rotation = 0.0f;  ///< degrees relative to the bone
  float scaleX = 1.0f;    ///< scale x
  float scaleY = 1.0f;    ///< scale y
  float width = 0.0f;     ///< size in skeleton units
  float height = 0.0f;    ///< size in skeleton units
  Color color;            ///< tint (white)
  // Where the pixels come from, resolved at load.
  const Atlas* atlas = nullptr;  ///< the atlas holding the region; null: an image of its own
  int region = -1;               ///< region index in `atlas`
  int page = -1;                 ///< page index over all atlases in order (its material's place); -1: none
  std::string texturePath;       ///< the page's or the image's content path
};

struct Skin {
  std::string name;  ///< as SetSkin names it
  /// Attachments by slot index and attachment name.
  std::map<std::pair<int, std::string>, RegionAttachment, std::less<>> attachments;

  const RegionAttachment* Find(int slot, std::string_view attachment) const;
};

class SkeletonData {
 public:
  std::string name;                   ///< from the file, else the file name
  std::vector<BoneData> bones;        ///< bones[0] is the root
  std::vector<SlotData> slots;        ///< draw order
  std::vector<Skin> skins;            ///< in file order
  std::vector<EventData> events;      ///< declared user events
  std::vector<Animation> animations;  ///< in file order
  /// Atlases the attachments were resolved against (kept alive here).
  std::vector<std::shared_ptr<const Atlas>> atlases;

  const BoneData* FindBone(std::string_view n) const;
  int FindBoneIndex(std::string_view n) const;
  const SlotData* FindSlot(std::string_view n) const;
  int FindSlotIndex(std::string_view n) const;
  const Skin* FindSkin(std::string_view n) const;
  /// The skin named "default", or null.
  const Skin* DefaultSkin() const;
  const Animation* FindAnimation(std::string_view n) const;
  const EventData* FindEvent(std::string_view n) const;
};

}  // namespace engine
