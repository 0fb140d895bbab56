/*
 * Turns skeleton text into a fresh SkeletonData in a single pass. Bones, slots, skins, events and
 * animations are read in that order, because slots name bones, skins name slots, and animations
 * name bones, slots and events. Lengths are scaled while they are read, and attachment paths are
 * matched to atlas regions on the way. Errors go to one JsonReader: once it holds a failure the
 * section readers return early, Read skips the remaining sections, and the result carries the
 * message and a null data pointer.
 */
#include "engine/skeleton/skeleton_json.h"

#include <algorithm>

#include "engine/skeleton/atlas.h"
#include "engine/skeleton/json_reader.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Caps that keep a hostile file from exhausting memory or time.
constexpr std::size_t kMaxItems = 10000;
// Counted over the timelines of all animations together, in keyCount_, so many short timelines are
// bounded as well as one long one.
constexpr std::size_t kMaxKeys = 100000;

// Serves a single read: keyCount_ is never set back to zero and Done moves data_ out, so each text
// needs a reader of its own.
class SkeletonJsonReader {
 public:
  SkeletonJsonReader(std::string_view source, float scale,
                     const std::vector<std::shared_ptr<const Atlas>>& atlases)
      : in_(source), scale_(scale), atlases_(atlases) {}

  SkeletonReadResult Read(std::string_view text) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and is reported like any other error. Valid JSON whose top level is an array or a number is
    // refused as well.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
      in_.Fail("not a JSON object");
      return Done();
    }
    data_ = std::make_shared<SkeletonData>();
    // Attachments store plain Atlas pointers, so the data shares ownership of the atlases and
    // keeps those pointers valid for as long as it lives.
    data_->atlases = atlases_;
    if (const Json* head = in_.Object(root, "skeleton", true, "skeleton")) {
      data_->name = in_.Text(*head, "name", "", "skeleton");
    }
    ReadBones(root);
    if (in_.ok()) ReadSlots(root);
    if (in_.ok()) ReadSkins(root);
    if (in_.ok()) ReadEvents(root);
    if (in_.ok()) ReadAnimations(root);
    return Done();
  }

 private:
  SkeletonReadResult Done() {
    if (!in_.ok()) return {nullptr, in_.error()};
    return {std::move(data_), {}};
  }

  bool Capped(const Json& items, std::size_t cap, const std::string& where) {
    if (items.size() > cap) in_.Fail(where + ": too many entries");
    return in_.ok();
  }

  void ReadBones(const Json& root) {
    const Json* bones = in_.Array(root, "bones", false, "bones");
    if (bones == nullptr || !Capped(*bones, kMaxItems, "bones")) return;
    if (bones->empty()) return in_.Fail("bones: a skeleton needs a root bone");
    for (const Json& jb : *bones) {
      const std::string where = "bone " + std::to_string(data_->bones.size());
      if (!jb.is_object()) return in_.Fail(where + ": must be an object");
      BoneData b;
      // The index is the position the bone is about to take in data_->bones. Parents, slots and
      // timelines refer to bones by it, so entries must not be reordered afterwards.
      b.index = static_cast<int>(data_->bones.size());
      b.name = in_.Text(jb, "name", "", where);
      if (b.name.empty()) return in_.Fail(where + ": needs a name");
      const std::string named = "bone '" + b.name + "'";
      if (data_->FindBone(b.name) != nullptr) return in_.Fail(named + ": name used twice");
      const std::string parent = in_.Text(jb, "parent", "", named);
      if (!parent.empty()) {
        // Only bones already stored can be found, which forces parents to come before their
        // children and rules out cycles and self-parenting. For root, arm (parent root) and hand
        // (parent arm), arm gets parent 0 and hand gets parent 1. SkeletonUtility::Sorted relies
        // on this order.
        b.parent = data_->FindBoneIndex(parent);
        if (b.parent < 0) return in_.Fail(named + ": parent '" + parent + "' is unknown or comes later");
      } else if (b.index != 0) {
        return in_.Fail(named + ": only the first bone may have no parent");
      }
      b.x = in_.Number(jb, "x", 0, named) * scale_;
      b.y = in_.Number(jb, "y", 0, named) * scale_;
      b.rotation = in_.Number(jb, "rotation", 0, named);
      b.scaleX = in_.Number(jb, "scaleX", 1, named);
      b.scaleY = in_.Number(jb, "scaleY", 1, named);
      if (!in_.ok()) return;
      data_->bones.push_back(std::move(b));
    }
    // Child lists are filled once all bones are in place. With root, arm and hand as above, bone 0
    // gets child 1 and bone 1 gets child 2; siblings end up in file order.
    for (const BoneData& b : data_->bones) {
      if (b.parent >= 0) data_->bones[static_cast<std::size_t>(b.parent)].children.push_back(b.index);
    }
  }

  void ReadSlots(const Json& root) {
    const Json* slots = in_.Array(root, "slots", true, "slots");
    if (slots == nullptr || !Capped(*slots, kMaxItems, "slots")) return;
    for (const Json& js : *slots) {
      const std::string where = "slot " + std::to_string(data_->slots.size());
      if (!js.is_object()) return in_.Fail(where + ": must be an object");
      SlotData s;
      s.index = static_cast<int>(data_->slots.size());
      s.name = in_.Text(js, "name", "", where);
      if (s.name.empty()) return in_.Fail(where + ": needs a name");
      const std::string named = "slot '" + s.name + "'";
      if (data_->FindSlot(s.name) != nullptr) return in_.Fail(named + ": name used twice");
      const std::string bone = in_.Text(js, "bone", "", named);
      s.bone = data_->FindBoneIndex(bone);
      if (s.bone < 0) return in_.Fail(named + ": unknown bone '" + bone + "'");
      s.color = in_.ColorValue(js, "color", Color::White(), named);
      s.attachment = in_.Text(js, "attachment", "", named);
      if (!in_.ok()) return;
      data_->slots.push_back(std::move(s));
    }
  }

  void ReadSkins(const Json& root) {
    const Json* skins = in_.Array(root, "skins", true, "skins");
    if (skins == nullptr || !Capped(*skins, kMaxItems, "skins")) return;
    // One count for all skins and slots. If the first skin has 6000 attachments, the second is
    // refused at its 4001st, when the total reaches 10001.
    std::size_t total = 0;
    for (const Json& jk : *skins) {
      const std::string where = "skin " + std::to_string(data_->skins.size());
      if (!jk.is_object()) return in_.Fail(where + ": must be an object");
      Skin skin;
      skin.name = in_.Text(jk, "name", "", where);
      if (skin.name.empty()) return in_.Fail(where + ": needs a name");
      const std::string named = "skin '" + skin.name + "'";
      if (data_->FindSkin(skin.name) != nullptr) return in_.Fail(named + ": name used twice");
      const Json* bySlot = in_.Object(jk, "attachments", true, named);
      if (bySlot != nullptr) {
        for (const auto& [slotName, attachments] : bySlot->items()) {
          const int slot = data_->FindSlotIndex(slotName);
          if (slot < 0) return in_.Fail(named + ": unknown slot '" + slotName + "'");
          if (!attachments.is_object())
            return in_.Fail(named + ": slot '" + slotName + "' must map names to attachments");
          for (const auto& [name, ja] : attachments.items()) {
            if (++total > kMaxItems) return in_.Fail(named + ": too many attachments");
            RegionAttachment a;
            if (!ReadAttachment(name, ja, named + ", slot '" + slotName + "'", a)) return;
            skin.attachments.emplace(std::make_pair(slot, name), std::move(a));
          }
        }
      }
      data_->skins.push_back(std::move(skin));
    }
  }

  // Fills `a` and returns false only after a failure is recorded. A path that no atlas contains is
  // no error: the attachment then names an image by its path, and its atlas fields keep their
  // defaults.
  bool ReadAttachment(const std::string& name, const Json& ja, const std::string& where,
                      RegionAttachment& a) {
    const std::string named = where + ", attachment '" + name + "'";
    if (!ja.is_object()) {
      in_.Fail(named + ": must be an object");
      return false;
    }
    a.name = name;
    a.path = in_.Text(ja, "path", name, named);
    a.x = in_.Number(ja, "x", 0, named) * scale_;
    a.y = in_.Number(ja, "y", 0, named) * scale_;
    a.rotation = in_.Number(ja, "rotation", 0, named);
    a.scaleX = in_.Number(ja, "scaleX", 1, named);
    a.scaleY = in_.Number(ja, "scaleY", 1, named);
    a.width = in_.Number(ja, "width", 0, named) * scale_;
    a.height = in_.Number(ja, "height", 0, named) * scale_;
    a.color = in_.ColorValue(ja, "color", Color::White(), named);
    if (!in_.ok()) return false;
    if (a.width < 0 || a.height < 0) {
      in_.Fail(named + ": size must not be negative");
      return false;
    }
    int pagesBefore = 0;  // pages of the atlases searched so far: materials are listed over all of them
    for (const auto& atlas : atlases_) {
      if (atlas == nullptr) continue;
      if (const AtlasRegion* r = atlas->FindRegion(a.path)) {
        a.atlas = atlas.get();
        a.region = static_cast<int>(r - atlas->regions.data());
        // Region pages count within their atlas, while this number counts over all atlases. With a
        // first atlas of 2 pages and a second of 3, a region on page 1 of the second gets 2 + 1 =
        // 3. A null atlas adds nothing to the count.
        a.page = pagesBefore + r->page;
        a.texturePath = atlas->pages[static_cast<std::size_t>(r->page)].texturePath;
        return true;
      }
      pagesBefore += static_cast<int>(atlas->pages.size());
    }
    a.texturePath = a.path;
    return true;
  }

  void ReadEvents(const Json& root) {
    const Json* events = in_.Object(root, "events", true, "events");
    if (events == nullptr || !Capped(*events, kMaxItems, "events")) return;
    for (const auto& [name, je] : events->items()) {
      const std::string named = "event '" + name + "'";
      if (!je.is_object()) return in_.Fail(named + ": must be an object");
      EventData e;
      e.name = name;
      e.intValue = in_.Integer(je, "int", 0, named);
      e.floatValue = in_.Number(je, "float", 0, named);
      e.stringValue = in_.Text(je, "string", "", named);
      e.audioPath = in_.Text(je, "audio", "", named);
      e.volume = in_.Number(je, "volume", 1, named);
      e.balance = in_.Number(je, "balance", 0, named);
      if (!in_.ok()) return;
      data_->events.push_back(std::move(e));
    }
  }

  void ReadAnimations(const Json& root) {
    const Json* animations = in_.Object(root, "animations", true, "animations");
    if (animations == nullptr || !Capped(*animations, kMaxItems, "animations")) return;
    for (const auto& [name, ja] : animations->items()) {
      const std::string named = "animation '" + name + "'";
      if (!ja.is_object()) return in_.Fail(named + ": must be an object");
      Animation anim;
      anim.name = name;
      // Grows to the latest key or event time while the parts below are read, and becomes the
      // duration if the file gives none. With a last rotate key at 0.8 and an event at 1.2, the
      // animation lasts 1.2. A duration in the file is taken as it is, even when it is shorter.
      float lastKey = 0;
      if (const Json* bones = in_.Object(ja, "bones", true, named)) {
        for (const auto& [boneName, jb] : bones->items()) {
          const int bone = data_->FindBoneIndex(boneName);
          if (bone < 0) return in_.Fail(named + ": unknown bone '" + boneName + "'");
          if (!jb.is_object()) return in_.Fail(named + ", bone '" + boneName + "': must be an object");
          const std::string where = named + ", bone '" + boneName + "'";
          if (!ReadTimeline(jb, "translate", TimelineKind::BoneTranslate, bone, where, anim, lastKey)) return;
          if (!ReadTimeline(jb, "rotate", TimelineKind::BoneRotate, bone, where, anim, lastKey)) return;
          if (!ReadTimeline(jb, "scale", TimelineKind::BoneScale, bone, where, anim, lastKey)) return;
        }
      }
      if (const Json* slots = in_.Object(ja, "slots", true, named)) {
        for (const auto& [slotName, js] : slots->items()) {
          const int slot = data_->FindSlotIndex(slotName);
          if (slot < 0) return in_.Fail(named + ": unknown slot '" + slotName + "'");
          if (!js.is_object()) return in_.Fail(named + ", slot '" + slotName + "': must be an object");
          const std::string where = named + ", slot '" + slotName + "'";
          if (!ReadTimeline(js, "color", TimelineKind::SlotColor, slot, where, anim, lastKey)) return;
          if (!ReadTimeline(js, "attachment", TimelineKind::SlotAttachment, slot, where, anim, lastKey))
            return;
        }
      }
      if (!ReadAnimationEvents(ja, named, anim, lastKey)) return;
      anim.duration = in_.Number(ja, "duration", lastKey, named);
      if (!in_.ok()) return;
      if (anim.duration < 0) return in_.Fail(named + ": duration must not be negative");
      // Sorting affects only the ids. The timelines stay in reading order, so entry i of
      // propertyIds need not belong to timeline i.
      for (const Timeline& tl : anim.timelines) anim.propertyIds.push_back(tl.PropertyId());
      std::sort(anim.propertyIds.begin(), anim.propertyIds.end());
      data_->animations.push_back(std::move(anim));
    }
  }

  // Adds one timeline for `key`, or nothing when the list is absent or empty, so a stored timeline
  // has at least one key. True means reading may go on; false means a failure is recorded. lastKey
  // is raised, never lowered.
  bool ReadTimeline(const Json& owner, const char* key, TimelineKind kind, int target,
                    const std::string& where, Animation& anim, float& lastKey) {
    const Json* keys = in_.Array(owner, key, true, where);
    if (keys == nullptr) return in_.ok();
    const std::string named = where + ", " + key;
    if (keys->empty()) return true;
    keyCount_ += keys->size();
    if (keyCount_ > kMaxKeys) {
      in_.Fail(named + ": too many keys");
      return false;
    }
    Timeline tl;
    tl.kind = kind;
    tl.target = target;
    for (const Json& jk : *keys) {
      if (!jk.is_object()) {
        in_.Fail(named + ": each key must be an object");
        return false;
      }
      Keyframe k;
      k.time = in_.Number(jk, "time", 0, named);
      const std::string curve = in_.Text(jk, "curve", "linear", named);
      if (curve != "linear" && curve != "stepped")
        in_.Fail(named + ": curve must be \"linear\" or \"stepped\"");
      k.stepped = curve == "stepped";
      // Only translation is a length and takes the scale; angles and scale factors are stored as
      // read. Values missing from a key fall back to neutral ones: offset 0, angle 0, scale 1,
      // white.
      switch (kind) {
        case TimelineKind::BoneTranslate:
          k.values[0] = in_.Number(jk, "x", 0, named) * scale_;
          k.values[1] = in_.Number(jk, "y", 0, named) * scale_;
          break;
        case TimelineKind::BoneRotate:
          k.values[0] = in_.Number(jk, "angle", 0, named);
          break;
        case TimelineKind::BoneScale:
          k.values[0] = in_.Number(jk, "x", 1, named);
          k.values[1] = in_.Number(jk, "y", 1, named);
          break;
        case TimelineKind::SlotColor: {
          const Color c = in_.ColorValue(jk, "color", Color::White(), named);
          k.values = {c.r, c.g, c.b, c.a};
          break;
        }
        case TimelineKind::SlotAttachment:
          k.attachment = in_.Text(jk, "name", "", named);
          // There is nothing between two attachment names to blend, so the key steps whatever
          // curve the file gives.
          k.stepped = true;
          break;
      }
      if (!in_.ok()) return false;
      // Equal times are allowed: 0, 0.5, 0.5, 1 is accepted, while 0, 0.5, 0.4 is refused at the
      // third key.
      if (k.time < 0 || (!tl.keys.empty() && k.time < tl.keys.back().time)) {
        in_.Fail(named + ": key times must be ascending from 0");
        return false;
      }
      lastKey = std::max(lastKey, k.time);
      tl.keys.push_back(std::move(k));
    }
    anim.timelines.push_back(std::move(tl));
    return true;
  }

  bool ReadAnimationEvents(const Json& ja, const std::string& where, Animation& anim, float& lastKey) {
    const Json* events = in_.Array(ja, "events", true, where);
    if (events == nullptr) return in_.ok();
    if (!Capped(*events, kMaxItems, where + ", events")) return false;
    for (const Json& je : *events) {
      if (!je.is_object()) {
        in_.Fail(where + ": each event must be an object");
        return false;
      }
      const std::string name = in_.Text(je, "name", "", where + ", events");
      const EventData* data = data_->FindEvent(name);
      if (data == nullptr) {
        in_.Fail(where + ": unknown event '" + name + "'");
        return false;
      }
      const std::string named = where + ", event '" + name + "'";
      SkeletonEvent e;
      // Points into data_->events, which is complete before animations are read. Adding events
      // afterwards could move the entries and leave this pointer dangling.
      e.data = data;
      e.time = in_.Number(je, "time", 0, named);
      // Values a key leaves out come from the event's definition: with a volume of 0.5 there, a
      // key without one gets 0.5 rather than 1.
      e.intValue = in_.Integer(je, "int", data->intValue, named);
      e.floatValue = in_.Number(je, "float", data->floatValue, named);
      e.stringValue = in_.Text(je, "string", data->stringValue, named);
      e.volume = in_.Number(je, "volume", data->volume, named);
      e.balance = in_.Number(je, "balance", data->balance, named);
      if (!in_.ok()) return false;
      if (e.time < 0) {
        in_.Fail(named + ": time must not be negative");
        return false;
      }
      lastKey = std::max(lastKey, e.time);
      anim.events.push_back(std::move(e));
    }
    // Event keys, unlike timeline keys, may come in any order. The sort is stable, so events at
    // the same time keep their file order: a at 0.6, b at 0.2 and c at 0.6 become b, a, c.
    std::stable_sort(anim.events.begin(), anim.events.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
    return true;
  }

  JsonReader in_;
  float scale_;
  const std::vector<std::shared_ptr<const Atlas>>& atlases_;
  std::shared_ptr<SkeletonData> data_;
  std::size_t keyCount_ = 0;
};

}  // namespace

SkeletonReadResult ReadSkeletonJson(std::string_view text, std::string_view sourceName, float scale,
                                    const std::vector<std::shared_ptr<const Atlas>>& atlases) {
  // A scale that is zero, negative, infinite or not a number would flatten, mirror or spoil the
  // lengths, so it is replaced by 1.
  if (!std::isfinite(scale) || scale <= 0.0f) scale = 1.0f;
  SkeletonJsonReader reader(sourceName, scale, atlases);
  SkeletonReadResult result = reader.Read(text);
  if (result.data && result.data->name.empty()) result.data->name = std::string(sourceName);
  return result;
}

}  // namespace engine
