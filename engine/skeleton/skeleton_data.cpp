/*
 * Looks up parts of the loaded skeleton data by name. The named lists, atlas regions included,
 * share one linear search that returns the first match or null, while skins use an ordered map.
 * Results point into the containers, so they last only as long as the owning data is alive and
 * unchanged.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

#include "engine/skeleton/atlas.h"

namespace engine {

namespace {
template <typename T>
const T* FindByName(const std::vector<T>& items, std::string_view n) {
  auto it = std::find_if(items.begin(), items.end(), [n](const T& item) { return item.name == n; });
  return it == items.end() ? nullptr : &*it;
}
}  // namespace

const RegionAttachment* Skin::Find(int slot, std::string_view attachment) const {
  // The map key owns a std::string, so each lookup copies the name. Slot index and name must both
  // match: the same name under another slot is a different attachment.
  auto it = attachments.find(std::pair<int, std::string>(slot, std::string(attachment)));
  return it == attachments.end() ? nullptr : &it->second;
}

const BoneData* SkeletonData::FindBone(std::string_view n) const { return FindByName(bones, n); }
int SkeletonData::FindBoneIndex(std::string_view n) const {
  // Gives the index stored in the bone, not its place in the vector; callers rely on the two being
  // equal.
  const BoneData* b = FindBone(n);
  return b == nullptr ? -1 : b->index;
}
const SlotData* SkeletonData::FindSlot(std::string_view n) const { return FindByName(slots, n); }
int SkeletonData::FindSlotIndex(std::string_view n) const {
  const SlotData* s = FindSlot(n);
  return s == nullptr ? -1 : s->index;
}
const Skin* SkeletonData::FindSkin(std::string_view n) const { return FindByName(skins, n); }
const Skin* SkeletonData::DefaultSkin() const { return FindSkin("default"); }
const Animation* SkeletonData::FindAnimation(std::string_view n) const { return FindByName(animations, n); }
const EventData* SkeletonData::FindEvent(std::string_view n) const { return FindByName(events, n); }

const AtlasRegion* Atlas::FindRegion(std::string_view n) const { return FindByName(regions, n); }

}  // namespace engine
